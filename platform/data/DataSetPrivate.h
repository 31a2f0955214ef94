#pragma once
// What the data set's own sources share and nobody else sees.
#include <QByteArray>
#include <cstdint>
#include <vector>

// The record being edited or inserted: a row of the stored form plus its variable-length values.
struct TEditRecord {
    std::vector<uint8_t> bytes;
    std::vector<QByteArray> vars; // per column; text as UTF-8
    std::vector<uint8_t> changed; // per column
    uint32_t rowId = UINT32_MAX;  // the stored row of an edit
};
