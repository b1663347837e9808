// SPDX-License-Identifier: MIT
// The whole program over two file descriptors: what main runs on standard input and output.
#pragma once

// Runs the dialogue reading `input_fd` and writing `output_fd`, then closes `output_fd`.
// Returns the program's exit status: the dialogue's, or 1 when closing the output failed.
int run_dialogue_on_descriptors(int input_fd, int output_fd);
