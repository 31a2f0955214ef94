#pragma once
// What the documents' print data and report openers read with: the shared data module, and a data
// set opened so that the crash dialog can name its statement.
class TOrtak;
namespace fb {
class FbDataSet;
}

namespace OrtakIslemler {

// Opens a data set, its select kept first as the last SQL text (what the crash dialog shows).
void VeriKumesiAc(fb::FbDataSet& Ds);
// The shared data module; a logic error when it is not made yet.
TOrtak& OrtakVeri();

} // namespace OrtakIslemler
