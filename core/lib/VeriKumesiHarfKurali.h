#pragma once
// The Turkish letter-case rule for every data set: case-insensitive Locate, filters and sorting
// then treat i/İ and ı/I as Turkish does. The program start and the test setup of the suites
// above the data layer call it once.

namespace Donusumler {

void VeriKumesiHarfKuraliniKur();

} // namespace Donusumler
