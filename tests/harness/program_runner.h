// SPDX-License-Identifier: MIT
// Runs the real tallowick executable as a separate process, with chosen standard streams.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "group_deadline.h"

// The calls the program made, failed ones included: reads and writes of every kind as its
// kernel counted them, and waits for a descriptor (select, pselect, poll, ppoll). Counts that
// the machine's load cannot change.
struct system_calls {
    long reads = 0;
    long writes = 0;
    long waits = 0;
};

// A message socket keeps the bytes of each write(2) apart, so a test sees every write.
enum class output_target { file, dev_full, closed, broken_pipe, message_socket, pipe };
// A stream socket, unlike a pipe's reading end, is always ready for writing too.
enum class input_source { file, closed, directory, pipe, socket };

struct program_options {
    std::string input = {};
    input_source in = input_source::file;
    output_target out = output_target::file;
    // With a pipe or a socket: the program's end is in non-blocking mode (O_NONBLOCK), and
    // the test starts writing the input, or reading the output, only this late and then slowly.
    bool non_blocking = false;
    std::chrono::milliseconds peer_delay{0};
    std::vector<std::pair<std::string, std::string>> environment = {};  // added to the test's own
    // Largest file the program may write, as a ulimit -f does, with SIGXFSZ ignored
    // so that a write past it fails instead of killing the program.
    std::optional<long> file_size_limit = std::nullopt;
    // When set, bash runs this command line instead, as a user types it: tallowick's folder
    // comes first on PATH, and the command runs in `directory` if one is given.
    std::optional<std::string> shell_command = std::nullopt;
    std::filesystem::path directory = {};
    // The run fails the calling test, and everything it started is killed, past this.
    std::chrono::milliseconds time_limit = std::chrono::seconds(10);
    // The program's calls are counted, by a fixture preloaded ahead of any the environment
    // names; a count that cannot be read fails the test. Not with a shell command.
    bool count_calls = false;
};

struct program_result {
    std::string output;
    std::vector<std::string> writes;  // with output_target::message_socket: one per write(2)
    std::string errors;
    std::optional<int> exit_status;     // empty when a signal ended it
    std::optional<int> signal_number;   // the signal that ended it, if any
    std::optional<system_calls> calls;  // with count_calls, once they could be read
};

// Runs the program, or the shell command, in a process group of its own, and ends the whole
// group when it finishes; fails the calling test, and kills the group, past the time limit.
program_result run_program(const program_options& options);
