// SPDX-License-Identifier: MIT
// The stream buffers over file descriptors: when they write and read, and that no byte is
// lost to an interrupted or partial system call.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <istream>
#include <ostream>
#include <pthread.h>
#include <sstream>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

#include "answer_reading.h"
#include "console/descriptor_input.h"
#include "console/descriptor_output.h"
#include "console/group_thousands.h"
#include "dialogue_loop.h"
#include "flush_counter.h"
#include "named_cases.h"
#include "test_support.h"

namespace {

using namespace std::chrono_literals;

class pipe_ends {
public:
    pipe_ends()
    {
        if (pipe(ends_) != 0)
            throw std::runtime_error("no pipe");
    }
    ~pipe_ends()
    {
        close_reading();
        close_writing();
    }
    pipe_ends(const pipe_ends&) = delete;
    pipe_ends& operator=(const pipe_ends&) = delete;

    int reading() const { return ends_[0]; }
    int writing() const { return ends_[1]; }
    void close_reading() { close_end(ends_[0]); }
    void close_writing() { close_end(ends_[1]); }

    // How many bytes wait in the pipe to be read.
    int waiting() const
    {
        int bytes = -1;
        ioctl(ends_[0], FIONREAD, &bytes);
        return bytes;
    }

private:
    static void close_end(int& fd)
    {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }

    int ends_[2];
};

// While it lives, SIGUSR1 interrupts a blocked read(2) or write(2) instead of restarting it.
class interrupting_signal {
public:
    interrupting_signal()
    {
        struct sigaction action = {};
        action.sa_handler = [](int) { ++delivered; };
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        sigaction(SIGUSR1, &action, &previous_);
        delivered = 0;
    }
    ~interrupting_signal() { sigaction(SIGUSR1, &previous_, nullptr); }
    interrupting_signal(const interrupting_signal&) = delete;
    interrupting_signal& operator=(const interrupting_signal&) = delete;

    static inline std::atomic<int> delivered = 0;

private:
    struct sigaction previous_ = {};
};

// A pipe end in non-blocking mode answers EAGAIN while it is not ready: that is no failure.
void set_non_blocking(int fd)
{
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// Numbers one to a line, at least `bytes` of them: bytes whose order shows.
std::string numbered_lines(std::size_t bytes)
{
    std::string text;
    for (int i = 0; text.size() < bytes; ++i)
        text += std::to_string(i) + '\n';
    return text;
}

// Everything that comes out of the pipe until its writing end is closed.
std::string read_to_end(const pipe_ends& pipe)
{
    std::string received;
    char chunk[4096];
    for (ssize_t got; (got = read(pipe.reading(), chunk, sizeof chunk)) > 0;)
        received.append(chunk, static_cast<std::size_t>(got));
    return received;
}

TEST(DescriptorOutput, HoldsOutputUntilFlushedAndWritesItAsTheStreamFormatsIt)
{
    pipe_ends pipe;
    descriptor_output buffer(pipe.writing());
    std::ostream out(&buffer);
    out << "\n\nYou will need ";
    grouped_locale(out);
    out << 1234.0;
    EXPECT_EQ(pipe.waiting(), 0);
    out.flush();
    EXPECT_TRUE(out.good());
    ASSERT_EQ(pipe.waiting(), 21);
    char written[21];
    ASSERT_EQ(read(pipe.reading(), written, sizeof written), 21);
    EXPECT_EQ(std::string(written, sizeof written), "\n\nYou will need 1,234");
}

TEST(DescriptorOutput, WritesOutWhenFullAndKeepsTheOrder)
{
    pipe_ends pipe;
    const std::string sent = numbered_lines(40'000);
    std::string received;
    std::thread reader([&] { received = read_to_end(pipe); });
    {
        descriptor_output buffer(pipe.writing());
        std::ostream out(&buffer);
        for (int i = 0; i < 3; ++i)
            out << sent;
        EXPECT_TRUE(out.flush());
    }
    pipe.close_writing();
    reader.join();
    EXPECT_EQ(received, sent + sent + sent);
}

// A line held for /dev/full, which refuses every write.
class RefusedOutput : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_GE(full_, 0);
        out_ << "Your cost will be $215.00 dollars.";
    }

    const int full_ = open("/dev/full", O_WRONLY);
    descriptor_output buffer_{full_};
    std::ostream out_{&buffer_};
};

TEST_F(RefusedOutput, FailsTheStreamWhenFlushed)
{
    EXPECT_TRUE(out_.good()) << "nothing is written before the flush";
    out_.flush();
    EXPECT_TRUE(out_.bad());
    close(full_);
}

TEST_F(RefusedOutput, FailsTheCloseWhenLeftForIt)
{
    EXPECT_FALSE(buffer_.close()) << "the descriptor closed, but the bytes before it were lost";
    EXPECT_EQ(fcntl(full_, F_GETFD), -1) << "the descriptor is left open after a failed write";
}

TEST(DescriptorOutput, CloseWritesWhatIsLeftAndClosesTheDescriptor)
{
    pipe_ends pipe;
    const int own_end = dup(pipe.writing());
    ASSERT_GE(own_end, 0);
    descriptor_output buffer(own_end);
    std::ostream out(&buffer);
    out << "Stay safe! ";
    EXPECT_TRUE(buffer.close());
    EXPECT_EQ(fcntl(own_end, F_GETFD), -1) << "the descriptor is still open";
    EXPECT_EQ(pipe.waiting(), 11);
}

TEST(DescriptorOutput, WriteRefusedWhenTheBufferFillsStopsTheDialogueAfterThatRound)
{
    // Answers come from memory, so nothing is flushed before a read: the first write is
    // the one a full 64 KiB buffer makes, partway through a round.
    constexpr std::size_t rounds = 200;
    std::string answers;
    for (std::size_t i = 0; i < rounds; ++i)
        answers += typical_answers + "y\n";
    std::istringstream in(answers);
    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    descriptor_output buffer(full);
    std::ostream out(&buffer);

    EXPECT_EQ(run_dialogue(in, out), 1);
    EXPECT_TRUE(out.bad()) << "the refused write must fail the stream";
    const std::size_t rounds_run =
        rounds - count_of(answers.substr(static_cast<std::size_t>(in.tellg())), typical_answers);
    EXPECT_EQ(rounds_run, descriptor_output::capacity / typical_cycle.size() + 1)
        << "the round that filled the buffer ends the dialogue";
    close(full);
}

TEST(DescriptorOutput, WritesEveryByteThroughInterruptedAndPartialWrites)
{
    interrupting_signal interruptions;
    pipe_ends pipe;
    const std::string sent = numbered_lines(1'000'000);
    std::atomic<bool> written = false;
    std::thread writer([&] {
        descriptor_output buffer(pipe.writing());
        std::ostream out(&buffer);
        written = static_cast<bool>(out << sent << std::flush);
        pipe.close_writing();
    });
    // The writer keeps filling the pipe and blocking; each signal cuts a write short
    // or interrupts it before it has written anything.
    std::string received;
    char chunk[4096];
    for (;;) {
        std::this_thread::sleep_for(100us);
        pthread_kill(writer.native_handle(), SIGUSR1);
        const ssize_t got = read(pipe.reading(), chunk, sizeof chunk);
        if (got <= 0)
            break;
        received.append(chunk, static_cast<std::size_t>(got));
    }
    writer.join();
    EXPECT_GT(interrupting_signal::delivered, 0);
    EXPECT_TRUE(written);
    EXPECT_EQ(received.size(), sent.size());
    EXPECT_TRUE(received == sent) << "bytes lost or out of order";
}

TEST(DescriptorInput, FlushesTheShownStreamOnlyBeforeItMustRead)
{
    pipe_ends pipe;
    ASSERT_EQ(write(pipe.writing(), "12 34\n", 6), 6);
    flush_counter shown;
    std::ostream out(&shown);
    descriptor_input buffer(pipe.reading(), out);
    std::istream in(&buffer);

    float first = 0, second = 0, third = 0;
    in >> first;
    EXPECT_EQ(shown.flushes, 1) << "the first answer had to be read from the pipe";
    in >> second;
    EXPECT_EQ(shown.flushes, 1) << "the second answer was already buffered";
    pipe.close_writing();
    in >> third;
    EXPECT_EQ(shown.flushes, 2) << "looking for a third answer reads again";
    EXPECT_EQ(first, 12);
    EXPECT_EQ(second, 34);
    EXPECT_TRUE(in.eof());
}

TEST(DescriptorInput, FlushesBeforeEveryReadEvenOneAfterAFullBuffer)
{
    // A read that fills the buffer says nothing of what is left: on a pipe the next may wait.
    const scratch_folder scratch("full");
    write_file(scratch.path() / "in", std::string(promised_buffer_size + 1, 'x'));
    const int fd = open((scratch.path() / "in").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    flush_counter shown;
    std::ostream out(&shown);
    descriptor_input buffer(fd, out);
    for (std::size_t taken = 0; taken < promised_buffer_size; ++taken)
        buffer.sbumpc();
    EXPECT_EQ(shown.flushes, 1);
    EXPECT_EQ(buffer.sgetc(), 'x');
    EXPECT_EQ(shown.flushes, 2) << "the read after a full one was made without a flush";
    close(fd);
}

TEST(DescriptorInput, AsksForSixtyFourKibAtATime)
{
    const scratch_folder scratch("chunk");
    write_file(scratch.path() / "in", std::string(2 * promised_buffer_size, 'x'));
    const int fd = open((scratch.path() / "in").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    std::ostringstream shown;
    descriptor_input buffer(fd, shown);
    buffer.sgetc();
    EXPECT_EQ(buffer.in_avail(), static_cast<std::streamsize>(promised_buffer_size));
    close(fd);
}

TEST(DescriptorInput, ByteFFIsACharacterLikeAnyOther)
{
    // Read into a signed char, 0xFF is -1, which is also what marks the end of input.
    pipe_ends pipe;
    ASSERT_EQ(write(pipe.writing(), "\xffy", 2), 2);
    pipe.close_writing();
    std::ostringstream out;
    descriptor_input buffer(pipe.reading(), out);
    std::istream in(&buffer);
    EXPECT_EQ(in.peek(), 0xFF) << "as the read that brought it in says";
    EXPECT_EQ(in.get(), 0xFF);
    EXPECT_EQ(in.get(), 'y');
    EXPECT_EQ(in.get(), std::istream::traits_type::eof());
}

TEST(DescriptorInput, ReadOfOneByteIsNoEnd)
{
    // A user who types y and Enter one keystroke at a time: each read(2) brings one byte.
    pipe_ends pipe;
    std::ostringstream out;
    descriptor_input buffer(pipe.reading(), out);
    std::istream in(&buffer);
    for (const char typed : {'y', '\n'}) {
        ASSERT_EQ(write(pipe.writing(), &typed, 1), 1);
        EXPECT_EQ(in.get(), typed);
    }
    pipe.close_writing();
    EXPECT_EQ(in.get(), std::istream::traits_type::eof());
}

// Over a file, so that each read(2) fills the buffer whole.
TEST(DescriptorInput, NumberSplitAcrossTheBufferReadsWhole)
{
    const scratch_folder scratch("split");
    const std::string padding(descriptor_input::capacity - 2, ' ');
    write_file(scratch.path() / "in", padding + "1.5e3 7");
    const int fd = open((scratch.path() / "in").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    std::ostringstream shown;
    descriptor_input buffer(fd, shown);
    std::istream in(&buffer);
    double first = 0;
    float second = 0;
    read_answer(in, first);
    read_answer(in, second);
    close(fd);
    EXPECT_EQ(first, 1500);
    EXPECT_EQ(second, 7);
    EXPECT_EQ(in.rdstate(), std::ios_base::eofbit);
}

TEST(DescriptorInput, ReadErrorFailsTheStream)
{
    const int directory = open("/", O_RDONLY | O_DIRECTORY);
    ASSERT_GE(directory, 0);
    flush_counter shown;
    std::ostream out(&shown);
    descriptor_input buffer(directory, out);
    std::istream in(&buffer);
    float answer = 0;
    EXPECT_FALSE(in >> answer);
    EXPECT_FALSE(in >> answer);
    EXPECT_EQ(shown.flushes, 1) << "a failed stream neither reads nor flushes again";
    close(directory);
}

// True once `thread` has slept for 50 ms on end, which it does only when blocked in the call
// under test; false if it finishes first, or has not blocked within ten seconds.
bool stays_blocked(pid_t thread, const std::atomic<bool>& finished)
{
    using clock = std::chrono::steady_clock;
    const std::string stat = "/proc/self/task/" + std::to_string(thread) + "/stat";
    const auto deadline = clock::now() + 10s;
    auto asleep_since = clock::now();  // moved on whenever it is seen awake
    while (!finished && clock::now() < deadline) {
        const auto now = clock::now();
        if (proc_state(stat) != 'S')
            asleep_since = now;
        else if (now - asleep_since >= 50ms)
            return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

struct blocking_case {
    const char* name;
    bool non_blocking;  // blocked in the wait for the descriptor rather than in the call itself
};

// A read or write blocked on a pipe, interrupted there by a signal, must be made again.
class InterruptedCall : public testing::TestWithParam<blocking_case> {
protected:
    // Runs `call` on a thread of its own and interrupts it once it is blocked; then checks that
    // it blocks again rather than giving up, and has `unblock` let it finish.
    static void interrupt_while_blocked(const std::function<void()>& call,
                                        const std::function<void()>& unblock)
    {
        interrupting_signal interruptions;
        std::atomic<pid_t> id = 0;
        std::atomic<bool> finished = false;
        std::thread caller([&] {
            id = gettid();
            call();
            finished = true;
        });
        while (id == 0)
            std::this_thread::yield();
        EXPECT_TRUE(stays_blocked(id, finished)) << "the call never blocked";
        // Twice, so that a call made again only once is caught too.
        for (int interruption = 1; interruption <= 2; ++interruption) {
            pthread_kill(caller.native_handle(), SIGUSR1);
            for (int i = 0; i < 10'000 && interrupting_signal::delivered < interruption; ++i)
                std::this_thread::sleep_for(1ms);
            EXPECT_EQ(interrupting_signal::delivered, interruption);
            EXPECT_TRUE(stays_blocked(id, finished))
                << "interrupted " << interruption << " times, the call was not made again";
        }
        unblock();
        caller.join();
    }
};

TEST_P(InterruptedCall, ReadIsMadeAgain)
{
    pipe_ends pipe;
    if (GetParam().non_blocking)
        set_non_blocking(pipe.reading());
    std::ostringstream out;
    descriptor_input buffer(pipe.reading(), out);
    std::istream in(&buffer);
    float answer = 0;
    interrupt_while_blocked([&] { in >> answer; },
                            [&] { EXPECT_EQ(write(pipe.writing(), "30\n", 3), 3); });
    EXPECT_TRUE(in) << "the interruption was taken for the end of input";
    EXPECT_EQ(answer, 30);
}

TEST_P(InterruptedCall, WriteIsMadeAgain)
{
    pipe_ends pipe;
    if (GetParam().non_blocking)
        set_non_blocking(pipe.writing());
    const std::string sent = numbered_lines(300'000);  // more than the pipe and the buffer hold
    descriptor_output buffer(pipe.writing());
    std::ostream out(&buffer);
    std::string received;
    std::thread reader;
    interrupt_while_blocked([&] { out << sent << std::flush; },
                            [&] { reader = std::thread([&] { received = read_to_end(pipe); }); });
    pipe.close_writing();
    reader.join();
    EXPECT_TRUE(out) << "the interruption was taken for lost output";
    EXPECT_TRUE(received == sent) << received.size() << " of " << sent.size() << " bytes arrived";
}

INSTANTIATE_TEST_SUITE_P(Pipes, InterruptedCall,
                         testing::Values(blocking_case{"InTheCall", false},
                                         blocking_case{"InTheWaitForANonBlockingPipe", true}),
                         case_name);

TEST(DescriptorOutput, WaitsForANonBlockingPipeToTakeEveryByte)
{
    pipe_ends pipe;
    set_non_blocking(pipe.writing());
    const std::string sent = numbered_lines(300'000);
    std::string received;
    std::thread reader([&] {
        std::this_thread::sleep_for(100ms);
        char chunk[4096];
        for (ssize_t got; (got = read(pipe.reading(), chunk, sizeof chunk)) > 0;) {
            received.append(chunk, static_cast<std::size_t>(got));
            std::this_thread::sleep_for(100us);
        }
    });
    {
        descriptor_output buffer(pipe.writing());
        std::ostream out(&buffer);
        EXPECT_TRUE(out << sent << std::flush);
    }
    pipe.close_writing();
    reader.join();
    EXPECT_TRUE(received == sent) << received.size() << " of " << sent.size() << " bytes arrived";
}

TEST(DescriptorInput, WaitsForANonBlockingPipeToBringTheAnswer)
{
    pipe_ends pipe;
    set_non_blocking(pipe.reading());
    std::thread writer([&] {
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(write(pipe.writing(), "30\n", 3), 3);
        pipe.close_writing();
    });
    std::ostringstream out;
    descriptor_input buffer(pipe.reading(), out);
    std::istream in(&buffer);
    float answer = 0;
    EXPECT_TRUE(in >> answer) << "not ready yet is not the end of input";
    EXPECT_EQ(answer, 30);
    EXPECT_FALSE(in >> answer);
    EXPECT_TRUE(in.eof()) << "the end of input is still its end";
    writer.join();
}

}  // namespace
