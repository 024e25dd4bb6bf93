// One request line to one answer line: the request is parsed, its kind found by its keys, and
// the kind's own file answers it (read_request.cpp, write_request.cpp, fields_request.cpp,
// table_request.cpp, ports_request.cpp, edges_request.cpp, ignition_request.cpp).
#include "batch.h"

#include <new>
#include <string>
#include <string_view>

#include "calc/bench_fault.h"
#include "request.h"

namespace batch {

namespace {

answer_json answer(std::string_view line, calc::Separators defaults) {
    const json request = parse_request(line);
    const Request r = request_keys(request);
    const int kinds = (r.read != nullptr) + (r.write != nullptr) + (r.table != nullptr) + (r.ports != nullptr) +
                      (r.edges != nullptr) + (r.ignition != nullptr);
    if (kinds > 1 || (kinds == 0 && r.fields == nullptr) ||
        (r.fields != nullptr && (r.read != nullptr || r.write != nullptr)))
        refuse(R"(A request needs exactly one of "read", "write", "fields", "table", "ports", "edges" and )"
               R"("ignition" ("table", "ports", "edges" and "ignition" may come with "fields").)");
    if (r.pattern != nullptr && r.write == nullptr) refuse("Only a \"write\" request takes a \"pattern\".");
    if (r.clicks != nullptr && (r.fields == nullptr || kinds != 0))
        refuse("Only a \"fields\" request takes \"clicks\".");

    const calc::Separators sep = request_separators(r, defaults);
    if (r.read != nullptr) return answer_read(r, sep);
    if (r.write != nullptr) return answer_write(r, sep);
    if (r.table != nullptr) return answer_table(r, sep);
    if (r.ports != nullptr) return answer_ports(r, sep);
    if (r.edges != nullptr) return answer_edges(r, sep);
    if (r.ignition != nullptr) return answer_ignition(r, sep);
    return answer_fields(r, sep);
}

// U+0085, U+2028 and U+2029 end a line for readers that split on Unicode's line ends (Python's
// str.splitlines among them): written as escapes, every answer is one line for every reader. The
// dump is valid UTF-8, in which their bytes mean nothing else.
std::string one_line(std::string text) {
    if (text.find('\xC2') == std::string::npos && text.find('\xE2') == std::string::npos) return text;
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = std::string_view(text).substr(i);
        if (rest.starts_with("\xC2\x85")) {
            out += "\\u0085";
            i += 1;
        } else if (rest.starts_with("\xE2\x80\xA8")) {
            out += "\\u2028";
            i += 2;
        } else if (rest.starts_with("\xE2\x80\xA9")) {
            out += "\\u2029";
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::string answer_line(const answer_json& answer) {
    return one_line(answer.dump(-1, ' ', false, answer_json::error_handler_t::replace));
}

std::string antworten(std::string_view line, calc::Separators defaults) {
    try {
        return answer_line(answer(line, defaults));
    } catch (const Refusal& r) {
        return answer_line(answer_json{{"error", r.what}});
    } catch (const calc::KennzahlFehler& f) {
        // A calculation that fails answers with its message and, where known, the input.
        answer_json out{{"error", f.what()}};
        if (!f.eingabe.empty()) out["input"] = f.eingabe;
        return answer_line(out);
    } catch (const std::bad_alloc&) {
        // Not the request's fault: the next line would need memory as well.
        throw;
    } catch (const std::exception& e) {
        return answer_line(answer_json{{"error", std::string("The request could not be answered: ") + e.what()}});
    }
}

}  // namespace batch
