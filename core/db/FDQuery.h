#pragma once
// The FireDAC query of the FireDAC back-end; it runs on the same Firebird layer.
#include "platform/firebird/FbDataSet.h"

namespace MurvaDB {

class TFDQuery : public fb::FbDataSet {
public:
    using fb::FbDataSet::FbDataSet;
};

} // namespace MurvaDB
