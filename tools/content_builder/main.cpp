/*
 * Runs one build on two folder arguments; exits 0 on success, 1 on failure, 2 on wrong usage.
 */
#include <iostream>

#include "tools/content_builder/ContentBuilder.h"

// sandpath_content_builder <content folder> <output folder>
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " <content folder> <output folder>\n";
        return 2;
    }
    return ContentBuilder(argv[1], argv[2]).Build() ? 0 : 1;
}
