#include "win32/startup.h"

int main() {
    return vorla::win32::RunProgram();
}
