// Runs the real tallowick executable as a separate process, with chosen standard streams.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class output_target { file, dev_full, closed, broken_pipe };
enum class input_source { file, closed, directory };

struct program_options {
    std::string input = {};
    input_source in = input_source::file;
    output_target out = output_target::file;
    std::vector<std::pair<std::string, std::string>> environment = {};  // added to the test's own
};

struct program_result {
    std::string output;
    std::string errors;
    std::optional<int> exit_status;    // empty when a signal ended it
    std::optional<int> signal_number;  // the signal that ended it, if any
};

// Fails the calling test, and kills the program, if it runs longer than ten seconds.
program_result run_program(const program_options& options);
