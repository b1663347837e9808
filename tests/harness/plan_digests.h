// SPDX-License-Identifier: MIT
// Runs inputs through exactly what the program's main runs, and reduces what each wrote to its
// plans and exit status, so that a build can be compared with plans stored beside the tests.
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

// 16 hexadecimal digits of a 64-bit FNV-1a hash of `bytes`.
std::string digest_of(std::string_view bytes);

// The batch's rounds taken together in a digest each, so that a mismatch tells where.
inline constexpr std::size_t rounds_per_block = 1000;

using named_digest = std::pair<std::string, std::string>;

// The digests of a batch's run, one per block of rounds, named after them: the digest of the
// block's round summaries (plan_summary.h), the exit status counted in the last block's, then
// two hexadecimal digits of each round's own, which tell the first round that differs.
std::vector<named_digest> batch_digests(const program_run& run);

// The round, from 0 in its block, whose two digits first differ between two digests of one
// block, or the block's size when none does.
std::size_t first_differing_round(const std::string& stored, const std::string& got);

// What a single input's run shows, readable on one line: each round's summary, then its exit
// status, each after "; ".
std::string run_digest(const program_run& run);

// Every digest the stored file holds: the batch's blocks, then each edge input's.
std::vector<named_digest> all_digests();

// Reads the stored digests, a name and its digest a line, the digest the rest of the line;
// lines starting with # are comments.
std::map<std::string, std::string> stored_digests(const std::string& path);
