#pragma once
// The open firm-year database of the record routines and the master-record readers.
// Empty at start; the main window sets it each time it opens a firm-year database.
namespace fb {
class Database;
}

namespace MurvaDB {

extern fb::Database* AnaVeritabani;

} // namespace MurvaDB
