// SPDX-License-Identifier: MIT
// Starts the executable with files, pipes or special devices as its standard streams, feeds
// and drains them while it runs, and waits for it.
#include "program_runner.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "test_support.h"

namespace {

using namespace std::chrono_literals;

// A descriptor pair: the program's end and the test's end.
struct channel {
    int program = -1;
    int test = -1;
};

void close_if_open(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

channel open_channel(const program_options& options, bool program_reads)
{
    int ends[2];
    const int socket_type =
        program_reads ? (options.in == input_source::socket ? SOCK_STREAM : 0)
                      : (options.out == output_target::message_socket ? SOCK_SEQPACKET : 0);
    if ((socket_type != 0 ? socketpair(AF_UNIX, socket_type, 0, ends) : pipe(ends)) != 0)
        throw std::runtime_error("no pipe or socket for the program");
    channel c = program_reads ? channel{ends[0], ends[1]} : channel{ends[1], ends[0]};
    if (options.non_blocking)
        fcntl(c.program, F_SETFL, fcntl(c.program, F_GETFL) | O_NONBLOCK);
    return c;
}

int input_descriptor(const program_options& options, const std::filesystem::path& input, int piped)
{
    switch (options.in) {
    case input_source::file: return open(input.c_str(), O_RDONLY);
    case input_source::directory: return open("/", O_RDONLY | O_DIRECTORY);
    case input_source::closed: return -1;
    case input_source::socket:
    case input_source::pipe: return piped;
    }
    return -1;
}

int output_descriptor(const program_options& options, const std::filesystem::path& output,
                      int piped)
{
    switch (options.out) {
    case output_target::file: return open(output.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    case output_target::dev_full: return open("/dev/full", O_WRONLY);
    case output_target::closed: return -1;
    case output_target::broken_pipe: {
        int ends[2];
        if (pipe(ends) != 0)
            return -1;
        close(ends[0]);
        return ends[1];
    }
    case output_target::message_socket:
    case output_target::pipe: return piped;
    }
    return -1;
}

// In the child: point descriptor `fd` at what the test asked for.
void redirect(int fd, int target)
{
    if (target < 0) {
        close(fd);
    } else if (target != fd) {
        dup2(target, fd);
        close(target);
    }
}

void limit_file_size(const program_options& options)
{
    if (!options.file_size_limit)
        return;
    const auto bytes = static_cast<rlim_t>(*options.file_size_limit);
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, SIG_IGN);
}

// Puts `first` ahead of what environment variable `name` holds, a list split at colons.
void put_ahead(const char* name, const std::string& first)
{
    const char* const rest = std::getenv(name);
    setenv(name, (rest && *rest ? first + ":" + rest : first).c_str(), 1);
}

// In the child: preloads the call counter ahead of any fixture the test preloads, so that it
// counts the waits that fixture answers too, and names the file it reports to.
void preload_call_counter(const std::filesystem::path& report)
{
    const std::filesystem::path counter(TALLOWICK_CALL_COUNTER);
    put_ahead("LD_PRELOAD", counter.filename());
    put_ahead("LD_LIBRARY_PATH", counter.parent_path());
    setenv("ASAN_OPTIONS", "verify_asan_link_order=0", 1);
    setenv("TALLOWICK_CALL_COUNTS", report.c_str(), 1);
}

[[noreturn]] void exec_shell(const std::string& command, const std::filesystem::path& directory)
{
    const std::string folder = std::filesystem::path(TALLOWICK_EXECUTABLE).parent_path();
    const char* const path = std::getenv("PATH");
    setenv("PATH", (folder + ":" + (path ? path : "/usr/bin:/bin")).c_str(), 1);
    if (!directory.empty() && chdir(directory.c_str()) != 0)
        _exit(126);
    execl("/bin/bash", "bash", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

[[noreturn]] void exec_program(const program_options& options, const scratch_folder& scratch,
                               channel in, channel out)
{
    for (const auto& [name, value] : options.environment)
        setenv(name.c_str(), value.c_str(), 1);
    if (options.count_calls)
        preload_call_counter(scratch.path() / "calls");
    // The program starts as from a shell: SIGPIPE neither ignored nor blocked, whatever the
    // test or its parent did with it.
    signal(SIGPIPE, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    close_if_open(in.test);
    close_if_open(out.test);
    const int input = input_descriptor(options, scratch.path() / "in", in.program);
    const int output = output_descriptor(options, scratch.path() / "out", out.program);
    // Only the program's own output is limited, not what the test writes.
    limit_file_size(options);
    const int errors = open((scratch.path() / "err").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    redirect(STDERR_FILENO, errors);
    redirect(STDIN_FILENO, input);
    redirect(STDOUT_FILENO, output);
    if (options.shell_command)
        exec_shell(*options.shell_command, options.directory);
    execl(TALLOWICK_EXECUTABLE, "tallowick", static_cast<char*>(nullptr));
    _exit(127);
}

// Writes the input a line at a time, starting late if asked, then ends it.
void feed(int fd, const std::string& input, std::chrono::milliseconds delay)
{
    std::this_thread::sleep_for(delay);
    for (std::size_t at = 0; at < input.size();) {
        const std::size_t line_end = std::min(input.find('\n', at), input.size() - 1) + 1;
        const ssize_t written = write(fd, input.data() + at, line_end - at);
        if (written < 0)
            break;  // the program has gone
        at += static_cast<std::size_t>(written);
        if (delay > 0ms)
            std::this_thread::sleep_for(1ms);
    }
    close(fd);
}

// Reads what the program writes as it writes it, one message or chunk at a time, starting
// late and reading slowly if asked, until the program's end closes.
std::vector<std::string> drain(int fd, std::chrono::milliseconds delay)
{
    std::this_thread::sleep_for(delay);
    std::vector<std::string> pieces;
    std::string piece(delay > 0ms ? 4096 : 1 << 20, '\0');
    for (ssize_t got; (got = read(fd, piece.data(), piece.size())) > 0;) {
        pieces.emplace_back(piece.data(), static_cast<std::size_t>(got));
        if (delay > 0ms)
            std::this_thread::sleep_for(1ms);
    }
    close(fd);
    return pieces;
}

// The counts the call counter wrote at the program's exit, or nothing, with why, where there
// are none to read: never a count taken as zero.
std::optional<system_calls> reported_calls(const std::filesystem::path& report, std::string& why)
{
    const std::string text = file_contents(report);
    if (text.empty()) {
        why =
            "the program left no count of its calls: the counter was not preloaded, or the "
            "program did not end through exit(3)";
        return std::nullopt;
    }
    if (text.starts_with("unreadable:")) {
        why = "the program could not count its calls: " + text.substr(0, text.find('\n'));
        return std::nullopt;
    }
    std::optional<long> reads, writes, waits;
    std::istringstream fields(text);
    for (std::string name; fields >> name;) {
        std::optional<long>* const field = name == "syscr:"   ? &reads
                                           : name == "syscw:" ? &writes
                                           : name == "waits:" ? &waits
                                                              : nullptr;
        long value = 0;
        if (field && fields >> value)
            *field = value;
        else
            fields.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    if (!reads || !writes || !waits) {
        why = "the program's count of its calls lacks reads, writes or waits:\n" + text;
        return std::nullopt;
    }
    return system_calls{*reads, *writes, *waits};
}

}  // namespace

program_result run_program(const program_options& options)
{
    if (options.count_calls && options.shell_command)
        throw std::invalid_argument("only the program's own calls are counted, not a shell's");
    // The test feeds a pipe that the program may leave unread.
    signal(SIGPIPE, SIG_IGN);
    const scratch_folder scratch("run");
    write_file(scratch.path() / "in", options.input);
    const bool pipe_in = options.in == input_source::pipe || options.in == input_source::socket;
    const bool pipe_out =
        options.out == output_target::pipe || options.out == output_target::message_socket;
    channel in = pipe_in ? open_channel(options, true) : channel{};
    channel out = pipe_out ? open_channel(options, false) : channel{};

    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        setpgid(0, 0);
        exec_program(options, scratch, in, out);
    }
    // Made here too, so that the group exists whichever of the two runs first.
    setpgid(child, child);
    close_if_open(in.program);
    close_if_open(out.program);

    program_result result;
    std::thread feeder;
    if (in.test >= 0)
        feeder = std::thread(feed, in.test, std::cref(options.input), options.peer_delay);
    std::vector<std::string> pieces;
    std::thread drainer;
    if (out.test >= 0)
        drainer = std::thread([&] { pieces = drain(out.test, options.peer_delay); });
    const group_end end = end_group(child, std::chrono::steady_clock::now() + options.time_limit);
    const std::optional<int> status = end.wait_status;
    if (!status)
        ADD_FAILURE() << "the run did not finish within " << options.time_limit.count() << " ms";
    if (feeder.joinable())
        feeder.join();
    if (drainer.joinable())
        drainer.join();

    if (status && WIFEXITED(*status))
        result.exit_status = WEXITSTATUS(*status);
    if (status && WIFSIGNALED(*status))
        result.signal_number = WTERMSIG(*status);
    if (pipe_out) {
        for (const std::string& piece : pieces)
            result.output += piece;
        if (options.out == output_target::message_socket)
            result.writes = std::move(pieces);
    } else {
        result.output = file_contents(scratch.path() / "out");
    }
    result.errors = file_contents(scratch.path() / "err");
    if (options.count_calls) {
        std::string why;
        result.calls = reported_calls(scratch.path() / "calls", why);
        if (!result.calls)
            ADD_FAILURE() << why;
    }
    return result;
}
