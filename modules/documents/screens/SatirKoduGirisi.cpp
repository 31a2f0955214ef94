/*
 * Fills a document line from its code cell, by the list button or by validating typed text.
 * KodTuru first decides from the document kind whether the code means an expense account, an
 * income account or a stock card. The button goes straight to the matching list, while validation
 * tries the exact code first and opens the list only when that fails. For stocks, one code fills
 * the line and several go to CokluEkle.
 */
#include "modules/documents/screens/SatirKoduGirisi.h"

#include "core/db/KitaplikFinans.h"
#include "core/db/KitaplikStok.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/documents/SatirDoldurma.h"
#include "modules/stock/StokListesi.h"
#include "ui/framework/KodGirisi.h"

namespace SatirDoldurma {

namespace {

// A static inside the function is built at first use, so a list can be installed at any moment of
// start-up.
TCokluStokSecimi& CokluListe() {
    static TCokluStokSecimi l;
    return l;
}

enum TKodTuru { ktStok, ktGider, ktGelir };

TKodTuru KodTuru(const TSatirDoldurucu& D) {
    switch (FaturaTurleri::BelgeTuruBilgileri(D.fFrameTipi).StokBelgeTuru) {
    case FaturaTurleri::sbtGiderFaturasi:
        return ktGider;
    case FaturaTurleri::sbtGelirFaturasi:
        return ktGelir;
    // Every document kind other than the two invoice kinds above works with stock cards.
    default:
        return ktStok;
    }
}

bool Sec(KodGirisi::TSecimListesiTuru Tur, const QString& Arama, QString& Secilen) {
    KodGirisi::TSecimIstegi istek;
    istek.Tur = Tur;
    istek.AramaMetni = Arama;
    return KodGirisi::SecimListesiAc(istek, Secilen);
}

// The stock list with multiple selection where one is installed, else the pick list.
bool StoklariSec(const QString& Arama, QStringList& Kodlar) {
    // Cleared first so that a cancelled choice leaves no old codes. True guarantees at least one
    // code, which is why both callers use first() untested.
    Kodlar.clear();
    if (CokluListe()) return CokluListe()(Arama, Kodlar) && !Kodlar.isEmpty();
    QString kod;
    if (!Sec(KodGirisi::slStok, Arama, kod)) return false;
    Kodlar << kod;
    return true;
}

void CokluEkle(TSatirDoldurucu& D, int Satir, const QStringList& Kodlar,
               const TVarsayilanIskontolar& Iskonto) {
    // Set before the lines are added: StokKoduDogrula returns at once while it is set, so filling
    // cells does not validate each code again.
    D.BirdenFazlaSecim = true;
    D.CokluStokSatirlariEkle(Kodlar, Satir, Iskonto);
}

} // namespace

void CokluStokSecimiAyarla(TCokluStokSecimi Liste) {
    CokluListe() = std::move(Liste);
}

bool StokKoduDugmesi(TSatirDoldurucu& D, int Satir, const QString& Kod,
                     const TVarsayilanIskontolar& Iskonto) {
    QString secilen;
    switch (KodTuru(D)) {
    case ktGider:
        if (!Sec(KodGirisi::slGider, Kod, secilen)) return false;
        D.GiderSatiriDoldur(secilen, false, Satir);
        return true;
    case ktGelir:
        if (!Sec(KodGirisi::slGelir, Kod, secilen)) return false;
        D.GelirSatiriDoldur(secilen, false, Satir);
        return true;
    case ktStok:
        break;
    }
    QStringList kodlar;
    if (!StoklariSec(Kod, kodlar)) return false;
    if (kodlar.size() > 1)
        CokluEkle(D, Satir, kodlar, Iskonto);
    else
        D.StokSatiriDoldur(kodlar.first(), false, false, Satir);
    return true;
}

bool StokKoduDogrula(TSatirDoldurucu& D, int Satir, QString& Giris, const TVarsayilanIskontolar& Iskonto) {
    // While the document recalculates or several stocks are being added, the cell is changed by
    // code, not typed; the entry is accepted untouched.
    if (D.Hesap().fHesaplaniyor || D.BirdenFazlaSecim) return true;
    Giris = Donusumler::BuyukHarfTR(Giris);
    // Clearing the cell is a valid entry: the line's code is emptied and no list opens.
    if (Giris.isEmpty()) {
        D.SatirKodunuBosalt(Satir);
        return true;
    }
    QString secilen;
    switch (KodTuru(D)) {
    case ktGider: {
        Kitaplik::TGiderHesaplari k;
        // A known code fills the line without asking. Otherwise the list opens with the typed text
        // as its search, and cancelling refuses the entry.
        if (Kitaplik::GiderKaydiOku(Variant(Giris), 0, k)) return D.GiderSatiriDoldur(Giris, false, Satir);
        if (!Sec(KodGirisi::slGider, Giris, secilen)) return false;
        Giris = Donusumler::BuyukHarfTR(secilen);
        return D.GiderSatiriDoldur(Giris, true, Satir);
    }
    case ktGelir: {
        Kitaplik::TGelirHesaplari k;
        if (Kitaplik::GelirKaydiOku(Variant(Giris), 0, k)) return D.GelirSatiriDoldur(Giris, false, Satir);
        if (!Sec(KodGirisi::slGelir, Giris, secilen)) return false;
        Giris = Donusumler::BuyukHarfTR(secilen);
        return D.GelirSatiriDoldur(Giris, true, Satir);
    }
    case ktStok:
        break;
    }
    Kitaplik::TStokKaydi k;
    if (Kitaplik::StokKaydiOku(Variant(Giris), 0, k)) return D.StokSatiriDoldur(Giris, false, false, Satir);
    // The exact name or barcode of one card takes it; a text that names none or several opens the list.
    if (QString kod; Kitaplik::Oturum().FirmaVeritabani &&
                     StokListesi::TekStokKartiBul(*Kitaplik::Oturum().FirmaVeritabani, Giris, kod)) {
        Giris = Donusumler::BuyukHarfTR(kod);
        return D.StokSatiriDoldur(kod, false, true, Satir);
    }
    QStringList kodlar;
    if (!StoklariSec(Giris, kodlar)) return false;
    // With several stocks chosen, the editor shows the first code.
    Giris = Donusumler::BuyukHarfTR(kodlar.first());
    if (kodlar.size() > 1)
        CokluEkle(D, Satir, kodlar, Iskonto);
    else
        D.StokSatiriDoldur(Giris, false, true, Satir);
    return true;
}

QString BulunamayanKodMetni(const TSatirDoldurucu& D, const QString& Kod) {
    const char16_t* ne = u"stok kartı";
    if (KodTuru(D) == ktGider) ne = u"gider hesabı";
    if (KodTuru(D) == ktGelir) ne = u"gelir hesabı";
    // Both values go into one arg() call, so a typed code that itself contains "%2" is not
    // replaced in turn.
    return QStringLiteral("'%1' kodlu %2 bulunamadı.").arg(Kod, QString::fromUtf16(ne));
}

} // namespace SatirDoldurma
