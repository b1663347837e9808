// SPDX-License-Identifier: MIT
// Starts the executable with files or special devices as its standard streams and waits for it.
#include "program_runner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "test_support.h"

namespace {

// The process id keeps test processes running side by side out of each other's files. Runs within
// one process reuse the same three names, so run_program removes them before it returns.
std::filesystem::path scratch_file(const char* role)
{
    return std::filesystem::temp_directory_path() /
           ("tallowick-test-" + std::to_string(getpid()) + "-" + role);
}

// In the child: point descriptor `fd` at what the test asked for.
void redirect(int fd, int target)
{
    // A negative target leaves the stream closed for the program, which is how the closed cases
    // reach it. A target already equal to fd is left alone, as closing it would lose the stream.
    if (target < 0) {
        close(fd);
    } else if (target != fd) {
        dup2(target, fd);
        close(target);
    }
}

int input_descriptor(const program_options& options, const std::filesystem::path& input)
{
    switch (options.in) {
    case input_source::file: return open(input.c_str(), O_RDONLY);
    // A directory opens for reading without error, but each read(2) from it fails, so the program
    // meets the error on its first read.
    case input_source::directory: return open("/", O_RDONLY | O_DIRECTORY);
    case input_source::closed: return -1;
    }
    return -1;
}

// The parent's end of a message socket, the child's end, or neither.
struct message_socket {
    int parent = -1;
    int child = -1;
};

message_socket open_message_socket(const program_options& options)
{
    int ends[2];
    // SOCK_SEQPACKET keeps message boundaries, so writes can be told apart afterwards. A stream
    // socket would run them together.
    if (options.out != output_target::message_socket ||
        socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends) != 0)
        return {};
    return {ends[0], ends[1]};
}

// Each message the program sent, in order; call once the program has ended.
std::vector<std::string> received_messages(int socket)
{
    std::vector<std::string> messages;
    std::string message(1 << 20, '\0');
    // MSG_DONTWAIT keeps an empty queue from blocking the test: recv then returns -1, or 0 once
    // the other end is closed, and either ends the loop.
    for (ssize_t got; (got = recv(socket, message.data(), message.size(), MSG_DONTWAIT)) > 0;)
        messages.emplace_back(message.data(), static_cast<std::size_t>(got));
    return messages;
}

int output_descriptor(const program_options& options, const std::filesystem::path& output,
                      int socket)
{
    switch (options.out) {
    case output_target::file: return open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    case output_target::dev_full: return open("/dev/full", O_WRONLY);
    case output_target::closed: return -1;
    case output_target::broken_pipe: {
        int ends[2];
        if (pipe(ends) != 0)
            return -1;
        // With the only read end closed, the first write raises SIGPIPE, or fails with EPIPE where
        // that signal is ignored.
        close(ends[0]);
        return ends[1];
    }
    case output_target::message_socket: return socket;
    }
    return -1;
}

void limit_file_size(const program_options& options)
{
    if (!options.file_size_limit)
        return;
    const auto bytes = static_cast<rlim_t>(*options.file_size_limit);
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
    // A write beyond the limit would otherwise end the program by SIGXFSZ. Ignored, a disposition
    // that survives exec, it fails with EFBIG instead: with a limit of 1000, the write that
    // crosses it is cut short at byte 1000 and the next one fails.
    signal(SIGXFSZ, SIG_IGN);
}

[[noreturn]] void exec_shell(const std::string& command, const std::filesystem::path& directory)
{
    const std::string folder = std::filesystem::path(TALLOWICK_EXECUTABLE).parent_path();
    const char* const path = std::getenv("PATH");
    // The executable's folder comes first, so that a command can say plain tallowick and get the
    // one under test.
    setenv("PATH", (folder + ":" + (path ? path : "/usr/bin:/bin")).c_str(), 1);
    if (!directory.empty() && chdir(directory.c_str()) != 0)
        _exit(126);
    execl("/bin/bash", "bash", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

[[noreturn]] void exec_program(const program_options& options, const std::filesystem::path& input,
                               const std::filesystem::path& output,
                               const std::filesystem::path& errors, message_socket socket)
{
    for (const auto& [name, value] : options.environment)
        setenv(name.c_str(), value.c_str(), 1);
    // An ignored signal stays ignored across exec, so the default is restored here whatever the
    // test process had set.
    signal(SIGPIPE, SIG_DFL);
    if (socket.parent >= 0)
        close(socket.parent);
    // All three descriptors are opened before any is redirected: once a standard stream is closed,
    // the next open would be given its number.
    const int in = input_descriptor(options, input);
    const int out = output_descriptor(options, output, socket.child);
    // Only the program's own output is limited, not what the test writes.
    limit_file_size(options);
    const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    redirect(STDERR_FILENO, err);
    redirect(STDIN_FILENO, in);
    redirect(STDOUT_FILENO, out);
    if (options.shell_command)
        exec_shell(*options.shell_command, options.directory);
    execl(TALLOWICK_EXECUTABLE, "tallowick", static_cast<char*>(nullptr));
    // Reached only if exec fails. _exit skips the exit handlers and stream buffers copied from the
    // test process, which exit would run and flush a second time.
    _exit(127);
}

std::optional<int> wait_with_deadline(pid_t child)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(10);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // The killed child still has to be reaped, or it would stay a zombie. The empty result
            // then leaves both exit_status and signal_number unset.
            waitpid(child, &status, 0);
            ADD_FAILURE() << "tallowick did not finish within ten seconds";
            return std::nullopt;
        }
        std::this_thread::sleep_for(milliseconds(2));
    }
    return status;
}

}  // namespace

program_result run_program(const program_options& options)
{
    const auto input = scratch_file("in");
    const auto output = scratch_file("out");
    const auto errors = scratch_file("err");
    // The temporary stream is flushed and closed at the end of this statement, so the whole input
    // is on disk before the fork.
    std::ofstream(input, std::ios::binary) << options.input;

    const message_socket socket = open_message_socket(options);
    const pid_t child = fork();
    if (child == 0)
        exec_program(options, input, output, errors, socket);
    if (socket.child >= 0)
        close(socket.child);

    program_result result;
    if (const std::optional<int> status = wait_with_deadline(child)) {
        if (WIFEXITED(*status))
            result.exit_status = WEXITSTATUS(*status);
        if (WIFSIGNALED(*status))
            result.signal_number = WTERMSIG(*status);
    }
    if (socket.parent >= 0) {
        result.writes = received_messages(socket.parent);
        for (const std::string& written : result.writes)
            result.output += written;
        close(socket.parent);
    } else {
        result.output = file_contents(output);
    }
    result.errors = file_contents(errors);
    // With a message socket no output file was ever created; remove does not treat a missing file
    // as an error.
    for (const auto& path : {input, output, errors})
        std::filesystem::remove(path);
    return result;
}
