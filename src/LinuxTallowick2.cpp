// tallowick: plans the drinks for a party, on standard input and output.
#include <iostream>

#include "dialogue_loop.h"

int main()
{
    std::ios::sync_with_stdio(false);
    return run_dialogue(std::cin, std::cout);
}
