// SPDX-License-Identifier: MIT
// Runs inputs through exactly what the program's main runs, and digests what each wrote and
// its exit status, so that a build can be compared with results stored beside the tests.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct program_run {
    std::string output;
    int status;
};

// What the program writes and returns for `input`: the dialogue over two temporary files'
// descriptors, through the program's own stream buffers.
program_run run_as_the_program(const std::string& input);

// What `command`, a program and its arguments, writes and returns for `input` as a child
// process, the two temporary files its standard input and output: so a build's real program
// runs, under the build's emulator where it has one. A child ended by a signal returns 128
// and the signal's number, as a shell says.
program_run run_as_a_child(const std::vector<std::string>& command, const std::string& input);

// 16 hexadecimal digits of a 64-bit FNV-1a hash of `bytes` with every "-nan" read as "nan":
// the sign of a NaN is the processor's, and the one difference between builds allowed.
std::string digest_of(std::string_view bytes);

// The batch's rounds taken together in a digest each, so that a mismatch tells where.
inline constexpr std::size_t rounds_per_block = 1000;

using named_digest = std::pair<std::string, std::string>;

// The digests of a batch's run, one per block of rounds, named after them: the exit status
// counts in the last block's.
std::vector<named_digest> batch_digests(const program_run& run);

// The digest of a single input's run, its exit status counted in.
std::string run_digest(const program_run& run);

// Every digest the stored file holds: the batch's blocks, then each edge input's.
std::vector<named_digest> all_digests();

// Reads the stored digests, a name and a digest a line; lines starting with # are comments.
std::map<std::string, std::string> stored_digests(const std::string& path);
