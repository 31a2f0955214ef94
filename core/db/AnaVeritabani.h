#pragma once
// The open firm-year database of the record routines and the master-record readers: the
// session's (Kitaplik::Oturum().FirmaVeritabani) under its earlier name. Empty at start; the main
// window sets it when it opens the firm-year database.
namespace fb {
class Database;
}

namespace MurvaDB {

extern fb::Database*& AnaVeritabani;

} // namespace MurvaDB
