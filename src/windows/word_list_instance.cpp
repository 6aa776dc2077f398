#include "windows/word_list_instance.h"

namespace vorla {

TWordList WordList;

} // namespace vorla
