#include "core/db/AnaVeritabani.h"

namespace MurvaDB {

fb::Database* AnaVeritabani = nullptr;

} // namespace MurvaDB
