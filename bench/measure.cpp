// SPDX-License-Identifier: MIT
// The benchmark's measurements, taken with wait4(2): tallowick against its floor programs.
// Usage: bench_measure TALLOWICK BATCH_FLOOR GREETING_FLOOR [BASELINE_TALLOWICK]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct finished {
    double cpu_seconds;
    long peak_kib;
    int status;
};

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "bench: %s\n", why.c_str());
    std::exit(1);
}

// Starts `program` reading descriptor `in` from its start and writing descriptor `out`. A
// forked child, unlike a spawned one, begins with this process's memory as it is now, not at
// its peak, which would count in the child's.
pid_t start(const std::string& program, int in, int out)
{
    lseek(in, 0, SEEK_SET);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in, STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0)
        fail("cannot start " + program);
    return pid;
}

finished wait_for(pid_t pid)
{
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        fail("lost a child");
    auto seconds = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_maxrss,
            WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)};
}

finished run(const std::string& program, int in, int out)
{
    return wait_for(start(program, in, out));
}

// A scratch file, gone when the process ends.
int scratch_file()
{
    const char* folder = std::getenv("TMPDIR");
    std::string path = std::string(folder && *folder ? folder : "/tmp") + "/bench.XXXXXX";
    std::vector<char> buffer(path.begin(), path.end());
    buffer.push_back('\0');
    const int fd = mkostemp(buffer.data(), O_CLOEXEC);
    if (fd < 0)
        fail("cannot make a scratch file in " + path);
    unlink(buffer.data());
    return fd;
}

void put(int fd, const std::string& text)
{
    if (write(fd, text.data(), text.size()) != ssize_t(text.size()))
        fail("cannot write the rounds");
}

// `count` rounds of the same plan, the last of which asks for no recalculation, written a
// block at a time so that this process stays small.
int rounds(int count)
{
    const int fd = scratch_file();
    std::string block;
    for (int i = 1; i < count; ++i) {
        block += "5 30 3 4 2 20 25 y\n";
        if (block.size() >= 65536) {
            put(fd, block);
            block.clear();
        }
    }
    put(fd, block + "5 30 3 4 2 20 25 n\n");
    return fd;
}

bool same_contents(int a, int b)
{
    lseek(a, 0, SEEK_SET);
    lseek(b, 0, SEEK_SET);
    char block_a[65536], block_b[65536];
    for (;;) {
        const ssize_t got_a = read(a, block_a, sizeof block_a),
                      got_b = read(b, block_b, sizeof block_b);
        if (got_a != got_b || got_a < 0)
            return false;
        if (got_a == 0)
            return true;
        if (!std::equal(block_a, block_a + got_a, block_b))
            return false;
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Medians of runs of `a` and `b` taken in turn, and the median of their ratios pair by pair.
struct paired {
    double a, b, ratio;
};

template <typename A, typename B>
paired in_turn(int times, A a, B b)
{
    std::vector<double> as, bs, ratios;
    for (int i = 0; i < times; ++i) {
        as.push_back(a());
        bs.push_back(b());
        ratios.push_back(as.back() / bs.back());
    }
    return {median(as), median(bs), median(ratios)};
}

// CPU seconds of `program` on `input` and of the cat(1) its output is piped into.
double batch_seconds(const std::string& program, int input, int null)
{
    int pipe_ends[2];
    if (pipe2(pipe_ends, O_CLOEXEC) != 0)
        fail("cannot make a pipe");
    const pid_t writer = start(program, input, pipe_ends[1]);
    const pid_t reader = start("/bin/cat", pipe_ends[0], null);
    close(pipe_ends[0]);
    close(pipe_ends[1]);
    return wait_for(writer).cpu_seconds + wait_for(reader).cpu_seconds;
}

double startup_microseconds(const std::string& program, int null)
{
    const auto begun = std::chrono::steady_clock::now();
    run(program, null, null);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begun)
        .count();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5)
        fail("usage: bench_measure TALLOWICK BATCH_FLOOR GREETING_FLOOR [BASELINE_TALLOWICK]");
    const std::string program = argv[1], floor = argv[2];
    const std::string startup_against = argc == 5 ? argv[4] : argv[3];
    const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
    const int batch = rounds(300000);

    const int some = rounds(10000), program_out = scratch_file(), floor_out = scratch_file();
    if (run(program, some, program_out).status == 127 || run(floor, some, floor_out).status == 127)
        fail("cannot run " + program + " or " + floor);
    if (!same_contents(program_out, floor_out))
        fail("the floor writes other bytes");

    auto batch_against_floor = [&](const char* name, const std::string& executable, int times) {
        const paired p = in_turn(
            times, [&] { return batch_seconds(executable, batch, null); },
            [&] { return batch_seconds(floor, batch, null); });
        std::printf("%s %.3f s, floor %.3f s, ratio %.2f\n", name, p.a, p.b, p.ratio);
    };
    std::printf("== 300,000 rounds piped into cat: CPU seconds, median of 7 runs taken in turn\n");
    batch_against_floor("tallowick", program, 7);
    if (argc == 5)
        batch_against_floor("baseline", argv[4], 3);

    std::printf(
        "== Start-up, a whole run on empty input: microseconds, median of 300 runs taken in turn, "
        "against %s\n",
        startup_against.c_str());
    const paired startup = in_turn(
        300, [&] { return startup_microseconds(program, null); },
        [&] { return startup_microseconds(startup_against, null); });
    std::printf("tallowick %.0f us, against %.0f us, ratio %.2f\n", startup.a, startup.b,
                startup.ratio);

    std::printf("== Peak resident memory\n");
    for (const int count : {1000, 300000}) {
        const finished f = run(program, count == 1000 ? rounds(1000) : batch, null);
        std::printf("%d rounds: %ld KiB, exit %d\n", count, f.peak_kib, f.status);
    }
}
