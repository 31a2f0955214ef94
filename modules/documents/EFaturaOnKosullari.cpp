/*
 * Decides whether e-invoice work may start by checking first the firm's number and then the
 * connection, stopping at the first failure. Both answers come from one process-wide source object
 * whose empty members fall back to the session and the system. The checks read that object at each
 * call, so a replacement takes effect at once.
 */
#include "modules/documents/EFaturaOnKosullari.h"

#include "core/db/KitaplikFinans.h"
#include "core/lib/DonusumlerSistem.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "platform/types/Variant.h"

namespace OrtakIslemler {

namespace {

TEFaturaOnKosulKaynagi& Kaynak() {
    static TEFaturaOnKosulKaynagi k;
    return k;
}

// False means there is no open firm. A missing FIRMA row still gives true with an empty number,
// which then fails the format check and shows its message.
bool FirmaVergiNoOku(QString& VergiNo) {
    if (Kaynak().FirmaVergiNo) return Kaynak().FirmaVergiNo(VergiNo);
    if (!Kitaplik::Oturum().FirmaVeritabani) return false;
    Kitaplik::TFirmaBilgileri f;
    Kitaplik::FirmaBilgileriOku(f); // no row: the empty number
    VergiNo = f.VERGI_NO;
    return true;
}

void Uyar(const QString& Metin, const QString& Baslik) {
    Kitaplik::EkranArayuzu().MesajPenceresi(Variant(Metin), Baslik, Kitaplik::mrDikkat1, {Kitaplik::dgTamam},
                                            Kitaplik::dgTamam, nullptr);
}

} // namespace

void EFaturaOnKosulKaynagiAyarla(const TEFaturaOnKosulKaynagi& k) {
    Kaynak() = k;
}

// Only length and ASCII digits are tested, not check digits; " 1234567890 " passes because the
// surrounding blanks are trimmed first.
bool VergiNoGecerli(const QString& VergiNo) {
    const QString n = VergiNo.trimmed();
    if (n.size() != 10 && n.size() != 11) return false;
    for (QChar c : n)
        if (c < u'0' || c > u'9') return false;
    return true;
}

bool EFaturaOnKosullari() {
    QString no;
    if (!FirmaVergiNoOku(no)) return false;
    if (!VergiNoGecerli(no)) {
        Uyar(FirmaVergiNoYok, QStringLiteral("DİKKAT !"));
        return false;
    }
    const bool internet = Kaynak().InternetVar ? Kaynak().InternetVar() : Donusumler::InternetVarMi();
    if (!internet) {
        Uyar(InternetYok, QStringLiteral("İNTERNET YOK"));
        return false;
    }
    return true;
}

} // namespace OrtakIslemler
