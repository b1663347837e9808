// Starts the executable with files or special devices as its standard streams and waits for it.
#include "program_runner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

std::string read_file(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::filesystem::path scratch_file(const char* role)
{
    return std::filesystem::temp_directory_path() /
           ("tallowick-test-" + std::to_string(getpid()) + "-" + role);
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

int input_descriptor(const program_options& options, const std::filesystem::path& input)
{
    switch (options.in) {
    case input_source::file: return open(input.c_str(), O_RDONLY);
    case input_source::directory: return open("/", O_RDONLY | O_DIRECTORY);
    case input_source::closed: return -1;
    }
    return -1;
}

int output_descriptor(const program_options& options, const std::filesystem::path& output)
{
    switch (options.out) {
    case output_target::file: return open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    case output_target::dev_full: return open("/dev/full", O_WRONLY);
    case output_target::closed: return -1;
    case output_target::broken_pipe: {
        int ends[2];
        if (pipe(ends) != 0)
            return -1;
        close(ends[0]);
        return ends[1];
    }
    }
    return -1;
}

[[noreturn]] void exec_program(const program_options& options, const std::filesystem::path& input,
                               const std::filesystem::path& output,
                               const std::filesystem::path& errors)
{
    for (const auto& [name, value] : options.environment)
        setenv(name.c_str(), value.c_str(), 1);
    signal(SIGPIPE, SIG_DFL);
    const int in = input_descriptor(options, input);
    const int out = output_descriptor(options, output);
    const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    redirect(STDERR_FILENO, err);
    redirect(STDIN_FILENO, in);
    redirect(STDOUT_FILENO, out);
    execl(TALLOWICK_EXECUTABLE, "tallowick", static_cast<char*>(nullptr));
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
    std::ofstream(input, std::ios::binary) << options.input;

    const pid_t child = fork();
    if (child == 0)
        exec_program(options, input, output, errors);

    program_result result;
    if (const std::optional<int> status = wait_with_deadline(child)) {
        if (WIFEXITED(*status))
            result.exit_status = WEXITSTATUS(*status);
        if (WIFSIGNALED(*status))
            result.signal_number = WTERMSIG(*status);
    }
    result.output = read_file(output);
    result.errors = read_file(errors);
    for (const auto& path : {input, output, errors})
        std::filesystem::remove(path);
    return result;
}
