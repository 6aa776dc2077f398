#include "app/startup.h"

int main(int argc, char** argv) {
    return vorla::RunProgram(argc, argv);
}
