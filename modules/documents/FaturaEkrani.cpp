/*
 * Answers profile questions, splits address text and prunes blank document lines; the e-archive
 * and export tests are passed on to EFaturaProfili, while the e-invoice list is kept here and
 * matched exactly, case included.
 */
#include "modules/documents/FaturaEkrani.h"

#include "einvoice/integration/EFaturaProfili.h"

#include <QStringList>

namespace FaturaEkrani {

bool EArsivProfiliMi(const QString& Profil) {
    return EFaturaProfili::EArsivProfiliMi(Profil);
}

bool EArsivInternetProfiliMi(const QString& Profil) {
    return EFaturaProfili::EArsivInternetProfiliMi(Profil);
}

bool IhracatProfiliMi(const QString& Profil) {
    return EFaturaProfili::IhracatProfiliMi(Profil);
}

bool EFaturaProfiliMi(const QString& Profil) {
    return Profil == u"TEMELFATURA" || Profil == u"TICARIFATURA" || Profil == u"IHRACAT" ||
           Profil == u"YOLCUBERABERFATURA";
}

bool EBelgeProfiliMi(const QString& Profil) {
    return EFaturaProfiliMi(Profil) || EArsivProfiliMi(Profil);
}

void IlIlceAyir(const QString& IlIlce, QString& Ilce, QString& Il) {
    const QString metin = IlIlce.simplified();
    // The last slash decides: "A / B / C" gives the district "A / B" and the province "C".
    const int bolu = metin.lastIndexOf(u'/');
    if (bolu >= 0) {
        Ilce = metin.left(bolu).trimmed();
        Il = metin.mid(bolu + 1).trimmed();
        return;
    }
    QStringList kelimeler = metin.split(u' ', Qt::SkipEmptyParts);
    // Takes the province out of the list, so the join below must come after it; empty text leaves
    // both results empty.
    Il = kelimeler.isEmpty() ? QString() : kelimeler.takeLast();
    Ilce = kelimeler.join(u' ');
}

bool BosSatirlariSil(TFaturaEkrani& Belge) {
    auto& s = Belge.Hesap.Satirlar;
    bool silindi = false;
    for (int i = int(s.size()) - 1; i >= 0; --i)
        if (s[size_t(i)].grMiktar == 0 && s[size_t(i)].grBirimFiyat == 0) {
            s.erase(s.begin() + i);
            // The parallel vectors may be shorter than the lines; erasing the same index keeps the
            // remaining entries aligned.
            if (size_t(i) < Belge.grFaturaSatirID.size())
                Belge.grFaturaSatirID.erase(Belge.grFaturaSatirID.begin() + i);
            if (size_t(i) < Belge.grAktarilanMiktar.size())
                Belge.grAktarilanMiktar.erase(Belge.grAktarilanMiktar.begin() + i);
            silindi = true;
        }
    return silindi;
}

} // namespace FaturaEkrani
