/*
 * Binds a reference to the session's pointer, so setting either changes both.
 */
#include "core/db/AnaVeritabani.h"

#include "core/lib/KitaplikOturum.h"

namespace MurvaDB {

fb::Database*& AnaVeritabani = Kitaplik::Oturum().FirmaVeritabani;

} // namespace MurvaDB
