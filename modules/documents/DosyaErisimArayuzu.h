#pragma once
// What the record screens ask of the file management: a record's stored files, opened in the file
// list of its owner. The main window installs the real one (DosyaErisimiAyarla, or all roles at once
// with BelgeEkranlariAyarla); tests install fakes. The base opens nothing. Main thread only.
#include "platform/types/DateTime.h"

#include <QString>

namespace OrtakIslemler {

class TDosyaErisimArayuzu {
public:
    virtual ~TDosyaErisimArayuzu() = default;

    // Opens the stored files of a record (the file management list of its owner).
    virtual void DosyalariAc(int /*IslemID*/, int /*IslemKodu*/, const QString& /*BelgeNo*/,
                             TDateTime /*Tarih*/) {}
};

// Not owned; nullptr restores the base.
void DosyaErisimiAyarla(TDosyaErisimArayuzu* Erisim);
TDosyaErisimArayuzu& DosyaErisimi();

} // namespace OrtakIslemler
