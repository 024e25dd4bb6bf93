// The programs' command lines and exit statuses, run as processes: varnholt's arguments (its
// own, Qt's, and every other refused before a window opens), and each program's output into a
// pipe whose reader is gone or leaves early, which ends it with status 1 and a message, never by
// SIGPIPE. On Linux the programs run where no display can be opened (the X11 platform without
// DISPLAY): nothing here may need one.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// What reads the program's standard output: a reader that takes all of it, one gone before the
// program starts, or one that takes a few bytes from a pipe of one page and then leaves, so that
// only a text longer than the page cannot have been written whole.
enum class Reader { all, gone, leaves };

constexpr std::size_t bytes_before_leaving = 10;

struct Outcome {
    int status = -1;  // the exit status, or -1 when the process did not exit (a signal ended it)
    std::string out, err;
};

#ifdef _WIN32
// Reads the handle to its end, or `limit` bytes, and closes it.
std::string read_handle(HANDLE handle, std::size_t limit = std::string::npos) {
    std::string text;
    char buffer[4096];
    DWORD n = 0;
    while (text.size() < limit &&
           ReadFile(handle, buffer, static_cast<DWORD>(std::min(sizeof buffer, limit - text.size())), &n, nullptr) &&
           n > 0)
        text.append(buffer, n);
    CloseHandle(handle);
    return text;
}

// The German environment's cases run on Linux alone.
Outcome run(const std::string& program, const std::vector<std::string>& args, const std::string& input_file,
            Reader reader, const char* = nullptr) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE out_read = nullptr, out_write = nullptr, err_read = nullptr, err_write = nullptr;
    if (!CreatePipe(&out_read, &out_write, &inherit, reader == Reader::leaves ? 4096 : 0) ||
        !CreatePipe(&err_read, &err_write, &inherit, 0))
        return {};
    SetHandleInformation(out_read, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(err_read, HANDLE_FLAG_INHERIT, 0);
    if (reader == Reader::gone) CloseHandle(out_read);
    HANDLE input = CreateFileA(input_file.empty() ? "NUL" : input_file.c_str(), GENERIC_READ, FILE_SHARE_READ,
                               &inherit, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOA start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = input;
    start.hStdOutput = out_write;
    start.hStdError = err_write;
    std::string command = "\"" + program + "\"";
    for (const std::string& arg : args) command += " " + arg;
    PROCESS_INFORMATION process{};
    const bool started = CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                        &start, &process);
    CloseHandle(out_write);
    CloseHandle(err_write);
    CloseHandle(input);
    Outcome outcome;
    if (!started) return outcome;
    if (reader != Reader::gone)
        outcome.out = read_handle(out_read, reader == Reader::leaves ? bytes_before_leaving : std::string::npos);
    outcome.err = read_handle(err_read);
    // The programs write their texts in the C runtime's text mode, each line ending in CR LF.
    for (std::string* text : {&outcome.out, &outcome.err}) std::erase(*text, '\r');
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    outcome.status = static_cast<int>(status);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return outcome;
}
#else
std::string read_fd(int fd, std::size_t limit = std::string::npos) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; text.size() < limit && (n = ::read(fd, buffer, std::min(sizeof buffer, limit - text.size()))) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return text;
}

// Runs the program with SIGPIPE at its default, as a shell leaves it, and without a display; with
// `lang`, in an environment whose language LANG=lang alone sets.
Outcome run(const std::string& program, const std::vector<std::string>& args, const std::string& input_file,
            Reader reader, const char* lang = nullptr) {
    int out[2];
    int err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0) return {};
    if (reader == Reader::leaves && ::fcntl(out[1], F_SETPIPE_SZ, 4096) < 0) return {};
    if (reader == Reader::gone) ::close(out[0]);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGPIPE, SIG_DFL);
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        if (lang != nullptr) {
            for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) ::unsetenv(name);
            ::setenv("LANG", lang, 1);
        }
        const int input = ::open(input_file.empty() ? "/dev/null" : input_file.c_str(), O_RDONLY);
        ::dup2(input, 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        for (const int fd : {input, out[0], out[1], err[0], err[1]})
            if (fd > 2 && !(reader == Reader::gone && fd == out[0])) ::close(fd);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    Outcome outcome;
    if (reader != Reader::gone)
        outcome.out = read_fd(out[0], reader == Reader::leaves ? bytes_before_leaving : std::string::npos);
    outcome.err = read_fd(err[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}
#endif

std::string version_text(const std::string& program) {
    return program + " " VARNHOLT_VERSION "\n"
                     "Copyright (C) 2026 the Varnholt developers\n"
                     "License GPL-3.0-or-later: GNU GPL version 3 or later.\n"
                     "This is free software: you are free to change and redistribute it.\n"
                     "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::string refused(const std::string& reason) { return "varnholt: " + reason + "\nTry 'varnholt --help'.\n"; }

// The arguments with --lang en before them: the messages these tests expect are English.
std::vector<std::string> in_english(const std::vector<std::string>& args) {
    std::vector<std::string> all{"--lang", "en"};
    all.insert(all.end(), args.begin(), args.end());
    return all;
}

// Every argument of varnholt: its own options alone, Qt's beside them, and anything else refused
// with status 2 before Qt opens a display.
TEST(CommandLine, MainWindowArguments) {
    const std::string help_start = "Usage: varnholt [--lang de|en] [--help | --version] [Qt's options, such as -style NAME]";
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out;  // the whole output, or for the help its first line
        std::string err;
    };
    const Case cases[] = {
        {{"--help"}, 0, help_start, ""},
        {{"--version"}, 0, version_text("varnholt"), ""},
        {{"-platform", "offscreen", "--version"}, 0, version_text("varnholt"), ""},
        {{"-style", "fusion", "--help"}, 0, help_start, ""},
        {{"--reverse", "-style=fusion", "--version"}, 0, version_text("varnholt"), ""},
        {{"--bogus"}, 2, "", refused("unknown option --bogus")},
        {{"-x"}, 2, "", refused("unknown option -x")},
        {{"-platform", "offscreen", "--bogus"}, 2, "", refused("unknown option --bogus")},
        {{"engine.json"}, 2, "", refused("no file or other argument is taken, not 'engine.json'")},
        {{"-"}, 2, "", refused("no file or other argument is taken, not '-'")},
        {{"--", "--help"}, 2, "", refused("no file or other argument is taken, not '--help'")},
        {{"--help", "--version"}, 2, "", refused("--help stands alone")},
        {{"--version", "--handover", "varnholt-motor-a1.json"}, 2, "", refused("--version stands alone")},
        {{"-platform"}, 2, "", refused("-platform needs a value")},
        {{"--handover"}, 2, "", refused("--handover needs a file name")},
        {{"--handover", "--help"}, 2, "", refused("--handover needs a file name, not the option --help")},
        {{"--handover", "a", "--handover", "b"}, 2, "", refused("--handover given twice")},
    };
    for (const Case& c : cases) {
        std::string name = "varnholt";
        for (const std::string& arg : c.args) name += " " + arg;
        const Outcome run = ::run(VARNHOLT_EXE, in_english(c.args), {}, Reader::all);
        EXPECT_EQ(run.status, c.status) << name;
        EXPECT_EQ(c.out == help_start ? run.out.substr(0, run.out.find('\n')) : run.out, c.out) << name;
        EXPECT_EQ(run.err, c.err) << name;
    }
    const std::string help = run(VARNHOLT_EXE, in_english({"--help"}), {}, Reader::all).out;
    for (const char* word : {"--version", "--lang de|en", "--handover NAME", "-platform NAME", "LC_NUMERIC", "Exit status",
                             "man varnholt", "varnholt-batch"})
        EXPECT_NE(help.find(word), std::string::npos) << "varnholt --help does not name " << word;
}

// A text that cannot be written whole, because its reader is gone or left before it was all
// written, ends the program with status 1 and a message naming the reason; one that was written
// whole before its reader left ends it as usual.
TEST(CommandLine, OutputIntoAClosedPipe) {
    const std::string input_file = testing::TempDir() + "varnholt_many_requests.jsonl";
    {
        std::ofstream requests(input_file, std::ios::binary);
        for (int i = 0; i < 100000; ++i) requests << "{\"read\": \"41,4\", \"decimal\": \",\"}\n";
    }
    struct Case {
        std::string program;
        std::vector<std::string> args;
        bool requests;  // the requests on standard input
        Reader reader;
        int status;
    };
    const std::string varnholt = VARNHOLT_EXE, diagramm = VARNHOLT_DIAGRAMM_EXE, batch = VARNHOLT_BATCH_EXE;
    const Case cases[] = {
        {batch, {}, true, Reader::gone, 1},
        {batch, {}, true, Reader::leaves, 1},
        {batch, {"--help"}, false, Reader::gone, 1},
        {batch, {"--help"}, false, Reader::leaves, 1},
        {batch, {"--version"}, false, Reader::gone, 1},
        {diagramm, {"--help"}, false, Reader::gone, 1},
        {diagramm, {"--version"}, false, Reader::gone, 1},
        // a short text (its --help is about a page, more than one with CR LF on Windows)
        {diagramm, {"--version"}, false, Reader::leaves, 0},
        {varnholt, {"--help"}, false, Reader::gone, 1},
        {varnholt, {"--version"}, false, Reader::gone, 1},
        {varnholt, {"--help"}, false, Reader::leaves, 0},
    };
    for (const Case& c : cases) {
        const std::string base = c.program.substr(c.program.find_last_of("/\\") + 1);
        const std::string program = base.substr(0, base.find('.'));
        std::string name = program;
        for (const std::string& arg : c.args) name += " " + arg;
        name += c.reader == Reader::gone ? ", reader gone" : ", reader leaving";
        const Outcome run = ::run(c.program, in_english(c.args), c.requests ? input_file : std::string(), c.reader);
        EXPECT_EQ(run.status, c.status) << name;
        EXPECT_EQ(run.err, c.status == 0 ? "" : program + ": cannot write to standard output: Broken pipe\n") << name;
        if (c.reader == Reader::leaves) {
            EXPECT_EQ(run.out.size(), bytes_before_leaving) << name;
        }
    }
}

// The three programs' messages in German, by --lang or by the environment, and --lang refused:
// the whole error stream, or the first line of the help.
TEST(CommandLine, MessagesInEitherLanguage) {
    const std::string varnholt = VARNHOLT_EXE, diagramm = VARNHOLT_DIAGRAMM_EXE, batch = VARNHOLT_BATCH_EXE;
    [[maybe_unused]] const char* const german = "de_DE.UTF-8";
    [[maybe_unused]] const char* const english = "C.UTF-8";
    struct Case {
        std::string program;
        std::vector<std::string> args;
        const char* lang;  // LANG alone, or null: the test's environment
        Reader reader;
        int status;
        std::string text;  // standard error, or the first line of standard output where the status is 0
    };
    const Case cases[] = {
        {varnholt, {"--lang", "de", "--bogus"}, nullptr, Reader::all, 2,
         "varnholt: unbekannte Option --bogus\nMehr mit 'varnholt --help'.\n"},
        {varnholt, {"--lang", "de", "--help", "--version"}, nullptr, Reader::all, 2,
         "varnholt: --help steht allein\nMehr mit 'varnholt --help'.\n"},
        {varnholt, {"--lang", "en", "--lang", "de"}, nullptr, Reader::all, 2, refused("--lang given twice")},
        {varnholt, {"--lang", "de", "--help"}, nullptr, Reader::all, 0,
         "Aufruf: varnholt [--lang de|en] [--help | --version] [Optionen von Qt, etwa -style NAME]"},
        {varnholt, {"--lang", "en", "--help"}, nullptr, Reader::all, 0,
         "Usage: varnholt [--lang de|en] [--help | --version] [Qt's options, such as -style NAME]"},
        {diagramm, {"--lang", "de", "--frob"}, nullptr, Reader::all, 2,
         "varnholt-diagramm: unbekannte Option --frob\nMehr mit 'varnholt-diagramm --help'.\n"},
        {diagramm, {"--lang", "de", "E.json", "--wheel", "200"}, nullptr, Reader::all, 2,
         "varnholt-diagramm: --wheel braucht einen Durchmesser und eine Datei\nMehr mit 'varnholt-diagramm --help'.\n"},
        {diagramm, {"--lang", "de", "--help"}, nullptr, Reader::all, 0, "Aufruf: varnholt-diagramm [--lang de|en] [MOTOR.json]"},
        {diagramm, {"--help", "--lang", "en"}, nullptr, Reader::all, 0, "Usage: varnholt-diagramm [--lang de|en] [ENGINE.json]"},
        {batch, {"--lang", "de", "--help"}, nullptr, Reader::gone, 1,
         "varnholt-batch: kann nicht in die Standardausgabe schreiben: Broken pipe\n"},
#ifndef _WIN32
        // Where the environment alone sets the language, on Linux.
        {varnholt, {"--lang", "fr"}, english, Reader::all, 2, refused("--lang takes de or en, not 'fr'")},
        {diagramm, {"--lang", "xx", "--help"}, english, Reader::all, 2,
         "varnholt-diagramm: --lang takes de or en, not 'xx'\nTry 'varnholt-diagramm --help'.\n"},
        {varnholt, {"x.json"}, german, Reader::all, 2,
         "varnholt: nimmt keine Datei und kein anderes Argument, nicht 'x.json'\nMehr mit 'varnholt --help'.\n"},
        {varnholt, {"--help"}, german, Reader::all, 0,
         "Aufruf: varnholt [--lang de|en] [--help | --version] [Optionen von Qt, etwa -style NAME]"},
        {varnholt, {"--lang", "fr"}, german, Reader::all, 2,
         "varnholt: --lang nimmt de oder en, nicht 'fr'\nMehr mit 'varnholt --help'.\n"},
        {diagramm, {"--sheet", "a.pdf"}, german, Reader::all, 2,
         "varnholt-diagramm: die Exporte brauchen eine Motordatei\nMehr mit 'varnholt-diagramm --help'.\n"},
        {diagramm, {"--help"}, german, Reader::gone, 1,
         "varnholt-diagramm: kann nicht in die Standardausgabe schreiben: Broken pipe\n"},
#endif
    };
    for (const Case& c : cases) {
        std::string name = c.program.substr(c.program.find_last_of("/\\") + 1);
        for (const std::string& arg : c.args) name += " " + arg;
        if (c.lang != nullptr) name += std::string(", LANG=") + c.lang;
        const Outcome run = ::run(c.program, c.args, {}, c.reader, c.lang);
        EXPECT_EQ(run.status, c.status) << name;
        EXPECT_EQ(c.status == 0 ? run.out.substr(0, run.out.find('\n')) : run.err, c.text) << name;
    }
}

}  // namespace
