// SPDX-License-Identifier: MIT
// The reader when its stream buffer fails: an exception from the device, before the number or
// in it, with each exception mask, and a thread cancelled while the reader waits.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <istream>
#include <pthread.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "answer_reading.h"
#include "named_cases.h"
#include "trickle_buffer.h"

namespace {

constexpr auto good = std::ios_base::goodbit;
constexpr auto eof = std::ios_base::eofbit;
constexpr auto fail = std::ios_base::failbit;
constexpr auto bad = std::ios_base::badbit;

// What the device throws: no type of the standard library's, so that neither the stream's
// own failure nor a handler for std::exception can pass for it.
struct device_gone {};

// A device that hands out its text a character at a time, then throws when asked for more.
class failing_device : public trickle_buffer {
public:
    using trickle_buffer::trickle_buffer;

protected:
    int_type underflow() override
    {
        const int_type c = trickle_buffer::underflow();
        if (traits_type::eq_int_type(c, traits_type::eof()))
            throw device_gone{};
        return c;
    }
};

// What came out of the read: nothing, the device's own exception, or the stream's failure.
enum class escaped { nothing, device_gone, stream_failure };

std::ostream& operator<<(std::ostream& os, escaped e)
{
    constexpr const char* names[] = {"nothing", "the device's exception", "the stream's failure"};
    return os << names[static_cast<int>(e)];
}

// What every field holds before the read, so that a field left untouched shows apart from 0.
constexpr double before = 42;

struct outcome {
    double field;
    std::ios_base::iostate state;
    escaped thrown;

    bool operator==(const outcome&) const = default;
};

std::ostream& operator<<(std::ostream& os, const outcome& o)
{
    return os << "field " << o.field << ", state " << o.state << ", " << o.thrown;
}

enum class precision { single, twice };

template <typename Read>
outcome read_from_device(const std::string& text, std::ios_base::iostate exceptions, precision p,
                         Read read)
{
    failing_device device(text);
    std::istream in(&device);
    in.exceptions(exceptions);
    float single = before;
    double twice = before;
    escaped thrown = escaped::nothing;
    try {
        if (p == precision::single)
            read(in, single);
        else
            read(in, twice);
    } catch (const device_gone&) {
        thrown = escaped::device_gone;
    } catch (const std::ios_base::failure&) {
        thrown = escaped::stream_failure;
    }
    EXPECT_EQ(in.exceptions(), exceptions) << "the stream's exception mask must stand";
    return {p == precision::single ? single : twice, in.rdstate(), thrown};
}

const auto program_reads = [](std::istream& in, auto& field) { read_answer(in, field); };

struct device_failure_case {
    const char* name;
    std::string text;  // what the device hands out before it throws
    std::ios_base::iostate exceptions;
    outcome expected;
};

class DeviceFailure : public testing::TestWithParam<device_failure_case> {};

TEST_P(DeviceFailure, LeavesTheStateFormattedInputLeaves)
{
    const device_failure_case& c = GetParam();
    for (const precision p : {precision::single, precision::twice}) {
        const char* const field = p == precision::single ? "single" : "double";
        EXPECT_EQ(read_from_device(c.text, c.exceptions, p, program_reads), c.expected) << field;
#ifndef _LIBCPP_VERSION
        // libc++'s sentry lets an exception in white space pass without failing the read.
        const auto library_reads = [](std::istream& in, auto& field) { in >> field; };
        EXPECT_EQ(read_from_device(c.text, c.exceptions, p, library_reads), c.expected)
            << field << ": formatted input does otherwise";
#endif
    }
}

const device_failure_case device_failure_cases[] = {
    // Before the number starts, the read fails as well as going bad.
    {"AtTheFirstRead", "", good, {before, bad | fail, escaped::nothing}},
    {"AtTheFirstReadExceptionsOnFailure", "", fail, {before, bad | fail, escaped::stream_failure}},
    {"AtTheFirstReadExceptionsOnBadState", "", bad, {before, bad, escaped::device_gone}},
    {"InBlanks", " \t\n", good, {before, bad | fail, escaped::nothing}},
    {"InBlanksExceptionsOnEnd", " \t\n", eof, {before, bad | fail, escaped::nothing}},
    {"InBlanksExceptionsOnFailure",
     " \t\n",
     fail | eof,
     {before, bad | fail, escaped::stream_failure}},
    {"InBlanksExceptionsOnEveryState", " ", bad | fail | eof, {before, bad, escaped::device_gone}},
    // Once the number has started, the stream goes bad alone.
    {"MidNumber", " 5", good, {before, bad, escaped::nothing}},
    {"MidNumberExceptionsOnFailure", "5", fail | eof, {before, bad, escaped::nothing}},
    {"MidNumberExceptionsOnBadState", "5", bad, {before, bad, escaped::device_gone}},
    {"MidExponentExceptionsOnEveryState",
     "5e-",
     bad | fail | eof,
     {before, bad, escaped::device_gone}},
    // A read that fails without the device failing throws the stream's own failure, if asked.
    {"IncompleteAnswerExceptionsOnFailure", "x", fail, {0, fail, escaped::stream_failure}},
};

INSTANTIATE_TEST_SUITE_P(Cases, DeviceFailure, testing::ValuesIn(device_failure_cases), case_name);

// A device that hands out its text, then waits in read(2), where a thread can be cancelled.
class stalled_device : public trickle_buffer {
public:
    stalled_device(std::string text, int never_ready)
        : trickle_buffer(std::move(text)), never_ready_(never_ready)
    {
    }

    std::atomic<bool> waiting = false;

protected:
    int_type underflow() override
    {
        const int_type c = trickle_buffer::underflow();
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            return c;
        waiting = true;
        char byte = 0;
        return read(never_ready_, &byte, 1) == 1 ? traits_type::to_int_type(byte)
                                                 : traits_type::eof();
    }

private:
    int never_ready_;
};

using reader = void (*)(std::istream&);

// How a thread that reads with `read` ended once cancelled while it waited in mid-number. No
// code is 1, with which a sanitizer ends a process once it has reported.
enum cancelled_thread : int { ended_cancelled = 0, stream_left_good = 2, ended_otherwise = 3 };

// In a child process of its own, as a reader that mishandles the cancellation ends the whole
// process: its exit status is a cancelled_thread, or a signal if the process was ended.
[[noreturn]] void cancel_reading_thread(reader read)
{
    // The test's own handler would report the hang as the parent's and exit with 1.
    std::signal(SIGALRM, SIG_DFL);
    alarm(20);  // a cancellation that never acts must not hang the test
    int ends[2];
    if (pipe(ends) != 0)
        _exit(ended_otherwise);
    stalled_device device("12", ends[0]);
    std::istream in(&device);
    struct job {
        reader read;
        std::istream* in;
    } work{read, &in};
    pthread_t thread;
    const auto run = [](void* arg) -> void* {
        const job& w = *static_cast<job*>(arg);
        w.read(*w.in);
        return nullptr;
    };
    if (pthread_create(&thread, nullptr, run, &work) != 0)
        _exit(ended_otherwise);
    while (!device.waiting)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    pthread_cancel(thread);
    void* result = nullptr;
    pthread_join(thread, &result);
    if (result != PTHREAD_CANCELED)
        _exit(ended_otherwise);
    _exit(in.bad() ? ended_cancelled : stream_left_good);
}

// The child's wait status.
int status_of_cancelled_reading(reader read)
{
    const pid_t child = fork();
    if (child == 0)
        cancel_reading_thread(read);
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

bool ended_cancelled_with_the_stream_bad(int status)
{
    return WIFEXITED(status) && WEXITSTATUS(status) == ended_cancelled;
}

std::string described(int status)
{
    if (WIFSIGNALED(status))
        return std::string("ended by signal ") + strsignal(WTERMSIG(status));
    switch (const int code = WEXITSTATUS(status)) {
    case ended_cancelled: return "cancelled";
    case stream_left_good: return "cancelled, stream left good";
    case ended_otherwise: return "not cancelled";
    default: return "exit status " + std::to_string(code) + ", as after a sanitizer's report";
    }
}

TEST(ReadingCancelled, ThreadEndsCancelledMidNumberWithTheProcessAlive)
{
    // The C++ library's own extraction, whose handler must let the cancellation go on.
    const int extracting = status_of_cancelled_reading([](std::istream& in) {
        float field = before;
        in >> field;
    });
    if (!ended_cancelled_with_the_stream_bad(extracting)) {
        // Unwinding past a frame that holds something to destroy, with no handler in the way,
        // tells a runtime that cannot cancel such a thread at all.
        const int unaided = status_of_cancelled_reading([](std::istream& in) {
            const std::string held("destroyed as the thread unwinds");
            while (!std::istream::traits_type::eq_int_type(in.rdbuf()->snextc(),
                                                           std::istream::traits_type::eof())) {}
        });
        GTEST_SKIP() << "the C++ library's own >> does not survive a thread's cancellation "
                        "here: "
                     << described(extracting)
                     << "; with no handler in the way: " << described(unaided);
    }
    const int status = status_of_cancelled_reading([](std::istream& in) {
        float field = before;
        read_answer(in, field);
    });
    EXPECT_TRUE(ended_cancelled_with_the_stream_bad(status)) << described(status);
}

}  // namespace
