// SPDX-License-Identifier: MIT
// The stream buffers over file descriptors: when they write and read, and that no byte is
// lost to an interrupted or partial system call.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <istream>
#include <ostream>
#include <pthread.h>
#include <sstream>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

#include "console/descriptor_input.h"
#include "console/descriptor_output.h"
#include "console/group_thousands.h"
#include "dialogue_loop.h"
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
        struct sigaction action {};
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
    struct sigaction previous_ {};
};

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
    std::string sent;
    for (int i = 0; sent.size() < 40'000; ++i)
        sent += std::to_string(i) + ' ';
    std::string received;
    std::thread reader([&] {
        char chunk[4096];
        for (ssize_t got; (got = read(pipe.reading(), chunk, sizeof chunk)) > 0;)
            received.append(chunk, static_cast<std::size_t>(got));
    });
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

TEST(DescriptorOutput, RefusedWriteFailsTheStreamWhenFlushed)
{
    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    descriptor_output buffer(full);
    std::ostream out(&buffer);
    out << "Your cost will be $215.00 dollars.";
    EXPECT_TRUE(out.good()) << "nothing is written before the flush";
    out.flush();
    EXPECT_TRUE(out.bad());
    close(full);
}

TEST(DescriptorOutput, WriteRefusedWhenTheBufferFillsStopsTheDialogueAfterThatRound)
{
    // Answers come from memory, so nothing is flushed before a read: the first write is
    // the one a full 64 KiB buffer makes, partway through a round.
    constexpr std::size_t buffer_bytes = 65536;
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
    EXPECT_EQ(rounds_run, buffer_bytes / typical_cycle.size() + 1)
        << "the round that filled the buffer ends the dialogue";
    close(full);
}

TEST(DescriptorOutput, WritesEveryByteThroughInterruptedAndPartialWrites)
{
    interrupting_signal interruptions;
    pipe_ends pipe;
    const std::string sent = [] {
        std::string text;
        for (int i = 0; text.size() < 1'000'000; ++i)
            text += std::to_string(i) + '\n';
        return text;
    }();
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

// Counts how often the stream it serves is flushed.
class flush_counter : public std::stringbuf {
public:
    int flushes = 0;

protected:
    int sync() override
    {
        ++flushes;
        return 0;
    }
};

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

TEST(DescriptorInput, InterruptedReadIsRetried)
{
    interrupting_signal interruptions;
    pipe_ends pipe;
    std::ostringstream out;
    float answer = 0;
    bool read_well = false;
    std::thread reader([&] {
        descriptor_input buffer(pipe.reading(), out);
        std::istream in(&buffer);
        read_well = static_cast<bool>(in >> answer);
    });
    // The reader waits on the empty pipe; interrupt it there before the answer comes.
    for (int i = 0; i < 5; ++i) {
        std::this_thread::sleep_for(10ms);
        pthread_kill(reader.native_handle(), SIGUSR1);
    }
    ASSERT_EQ(write(pipe.writing(), "30\n", 3), 3);
    reader.join();
    EXPECT_GT(interrupting_signal::delivered, 0);
    EXPECT_TRUE(read_well);
    EXPECT_EQ(answer, 30);
}

// A pipe end in non-blocking mode answers EAGAIN while it is not ready: that is no failure.
void set_non_blocking(int fd)
{
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

TEST(DescriptorOutput, WaitsForANonBlockingPipeToTakeEveryByte)
{
    pipe_ends pipe;
    set_non_blocking(pipe.writing());
    const std::string sent = [] {
        std::string text;
        for (int i = 0; text.size() < 300'000; ++i)
            text += std::to_string(i) + '\n';
        return text;
    }();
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
