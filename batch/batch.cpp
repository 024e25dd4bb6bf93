// One request line to one answer line: the request is parsed, its kind found by its keys, and
// the kind's own file answers it (read_request.cpp, write_request.cpp, fields_request.cpp,
// table_request.cpp, ports_request.cpp, edges_request.cpp, ignition_request.cpp,
// timearea_request.cpp, pipe_request.cpp, solve_request.cpp, head_request.cpp).
#include "batch.h"

#include <new>
#include <string>
#include <string_view>

#include "tuner/tuner_fault.h"
#include "batch/request.h"
#include "engine/description.h"
#include "numtext/texts.h"

namespace batch {

namespace {

answer_json answer(std::string_view line, calc::Separators defaults) {
    const json request = parse_request(line);
    const Request r = request_keys(request);
    // The one kind besides "fields", which is a kind of its own only alone.
    const KindInfo* kind = nullptr;
    int count = 0;
    for (const KindInfo& k : kinds) {
        if (k.kind == Kind::fields || r.of(k.kind) == nullptr) continue;
        kind = &k;
        ++count;
    }
    const bool fields = r.of(Kind::fields) != nullptr;
    if (count > 1 || (count == 0 && !fields) || (kind != nullptr && fields && !kind->with_fields))
        refuse(numtext::einsetzen(
            numtext::translate("Anfrage", "A request needs exactly one of %1 (%2 may come with \"fields\")."),
            {kind_keys(false), kind_keys(true)}));
    if (r.pattern != nullptr && r.of(Kind::write) == nullptr)
        refuse(numtext::translate("Anfrage", "Only a \"write\" request takes a \"pattern\"."));
    if (r.clicks != nullptr && (!fields || kind != nullptr))
        refuse(numtext::translate("Anfrage", "Only a \"fields\" request takes \"clicks\"."));
    if (r.unit != nullptr && (kind == nullptr || !kind->with_fields || kind->kind == Kind::solve || kind->kind == Kind::head))
        refuse(numtext::translate("Laengeneinheit",
                                  "Only a \"table\", \"ports\", \"edges\", \"ignition\", \"timearea\" or "
                                  "\"pipe\" request takes a \"unit\"."));

    const calc::Separators sep = request_separators(r, defaults);
    switch (kind != nullptr ? kind->kind : Kind::fields) {
    case Kind::read:
        return answer_read(r, sep);
    case Kind::write:
        return answer_write(r, sep);
    case Kind::fields:
        break;
    case Kind::table:
        return answer_table(r, sep);
    case Kind::ports:
        return answer_ports(r, sep);
    case Kind::edges:
        return answer_edges(r, sep);
    case Kind::ignition:
        return answer_ignition(r, sep);
    case Kind::timearea:
        return answer_timearea(r, sep);
    case Kind::pipe:
        return answer_pipe(r, sep);
    case Kind::solve:
        return answer_solve(r, sep);
    case Kind::head:
        return answer_head(r, sep);
    }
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

std::string_view input_key(calc::Eingabe eingabe) {
    using calc::Eingabe;
    if (const auto feld = calc::eingabe_feld(eingabe)) return calc::field_name(*feld);
    // The inputs of the requests whose keys the engine file does not keep.
    switch (eingabe) {
    case Eingabe::soll_a: return "exhaust";
    case Eingabe::soll_u: return "transfer";
    case Eingabe::soll_e: return "intake";
    case Eingabe::zuendabstand: return "distance";
    case Eingabe::von: return "from";
    case Eingabe::bis: return "to";
    case Eingabe::schritt: return "step";
    default: break;
    }
    // The others by the engine file's key, which is the request's ("rpm", "exhaust.radius"); the
    // pipe's within "pipe" ("port_area" of "pipe.port_area").
    for (const diagramm::EingabeInfo& i : diagramm::eingaben) {
        if (i.id != eingabe) continue;
        std::string_view key = i.schluessel;
        if (key.starts_with("pipe.")) key.remove_prefix(5);
        return key;
    }
    return {};
}

std::string answer_line(const answer_json& answer) {
    return one_line(answer.dump(-1, ' ', false, answer_json::error_handler_t::replace));
}

std::string antworten(std::string_view line, calc::Separators defaults) {
    try {
        return answer_line(answer(line, defaults));
    } catch (const Refusal& r) {
        return answer_line(answer_json{{"error", r.what}});
    } catch (const calc::TunerFault& f) {
        // A calculation that fails answers with its message and, where known, the input.
        answer_json out{{"error", f.what()}};
        if (const std::string_view key = input_key(f.eingabe); !key.empty()) out["input"] = key;
        return answer_line(out);
    } catch (const std::bad_alloc&) {
        // Not the request's fault: the next line would need memory as well.
        throw;
    } catch (const std::exception& e) {
        const std::string_view text = numtext::translate("Anfrage", "The request could not be answered: %1");
        return answer_line(answer_json{{"error", numtext::einsetzen(text, {e.what()})}});
    }
}

}  // namespace batch
