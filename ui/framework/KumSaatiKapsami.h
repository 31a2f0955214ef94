#pragma once
// The busy cursor for a scope: pushed with its description when made, popped when the scope is
// left, at its end or by an error.
#include "core/lib/KitaplikEkranArayuzu.h"

#include <QString>

namespace MurvaExpress {

class TKumSaatiKapsami {
public:
    explicit TKumSaatiKapsami(const QString& Aciklama = QString()) {
        Kitaplik::EkranArayuzu().KumSaati(true, Aciklama, false);
    }
    ~TKumSaatiKapsami() { Kitaplik::EkranArayuzu().KumSaati(false, QString(), false); }
    TKumSaatiKapsami(const TKumSaatiKapsami&) = delete;
    TKumSaatiKapsami& operator=(const TKumSaatiKapsami&) = delete;
};

} // namespace MurvaExpress
