// Draws every picture of the README from the programs' screens into the
// folder given (docs/pictures in the repository): make_pictures FOLDER
#include <cstdio>
#include <fstream>

#include "picture_scenes.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures FOLDER\n");
        return 2;
    }
    for (const std::string& name : picture_names()) {
        std::string svg, failure;
        if (!take_picture(name, &svg, &failure)) {
            std::fprintf(stderr, "%s\n", failure.c_str());
            return 1;
        }
        const std::string path = std::string(argv[1]) + "/" + name + ".svg";
        std::ofstream out(path, std::ios::binary);
        out << svg;
        if (!out.flush()) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
