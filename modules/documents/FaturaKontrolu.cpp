/*
 * Checks a document before it is saved: a numbered series of steps runs over the screen's record,
 * and a database reader answers what the steps ask about stored data. The steps share one result,
 * and its Tamam flag gates them, so a refusal skips most of what follows. A question without an
 * answer is collected and the step goes on as if the save were to continue; the caller asks the
 * collected questions and runs the whole series again with the answers. Some steps also complete
 * the document (dates, number, UUID), so the interactive form works on a copy and keeps it only
 * from the run that leaves no question open. The account's risk limit is tested apart from the
 * series, by RiskKontrolu.
 */
#include "modules/documents/FaturaKontrolu.h"

#include "core/db/KitaplikStok.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikMesajlari.h"
#include "core/lib/ProgramAyarlari.h"
#include "einvoice/integration/EBelgeNumarasi.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/Numaralama.h"
#include "modules/documents/BelgeYazici.h"
#include "modules/documents/SonFiyatlar.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <algorithm>

namespace FaturaKontrolu {

using namespace FaturaTurleri;
using namespace FaturaEkrani;
using Kitaplik::EkranArayuzu;

// ---- the database's answers ----------------------------------------------------------------------

TVeritabaniKontrolOkuyucu::TVeritabaniKontrolOkuyucu(fb::Database& Db)
    : fDb(Db), fHavuz(std::make_unique<OrtakIslemler::TSorguKapsami::THavuz>()) {}

TVeritabaniKontrolOkuyucu::~TVeritabaniKontrolOkuyucu() {
    // KontrolBitti may commit, and a commit can throw. An exception that leaves a destructor ends
    // the program, so it is dropped here; the transaction served only look-ups, so no stored data
    // depends on this commit.
    try {
        KontrolBitti();
    } catch (...) {
    }
}

// Gives the look-ups their common read transaction. It is created at the first use and made anew
// if its default database is no longer fDb, so a reader that is never asked anything opens none.
fb::Transaction& TVeritabaniKontrolOkuyucu::Tr() {
    if (!fTr || fTr->DefaultDatabase() != &fDb) {
        fTr = std::make_unique<fb::Transaction>(&fDb);
        fTr->TRParams = fb::Transaction::ReadParams();
    }
    // KontrolBitti ends the transaction but keeps the object, so the next run of the checks starts
    // a new transaction here and can see what other users committed in the meantime.
    if (!fTr->InTransaction()) fTr->StartTransaction();
    return *fTr;
}

// Does nothing when no transaction was opened or it has already ended, so it can be called more
// than once in a run: by the check series itself, by its scope guard and by the destructor.
void TVeritabaniKontrolOkuyucu::KontrolBitti() {
    if (fTr && fTr->InTransaction()) fTr->Commit();
}

// Only a row with FATURA_YAPISI 2 counts as sent. A UUID that has just a draft row gives false,
// and the document can still be changed.
bool TVeritabaniKontrolOkuyucu::GonderilmisMi(const QString& UUID) {
    // The pool scope is declared before the query and therefore outlives it. The pool belongs to
    // the reader, so the statement can stay prepared from one look-up to the next.
    OrtakIslemler::TSorguKapsami::THavuzKapsami havuz(*fHavuz);
    OrtakIslemler::TSorguKapsami q(
        fDb, &Tr(), QStringLiteral("SELECT FIRST 1 1 FROM EFATURA WHERE UUID = :UUID AND FATURA_YAPISI = 2"));
    q.St().ParamByName(QStringLiteral("UUID"))->SetAsString(UUID);
    q.Calistir();
    // The answer is taken from the open query, before Bitir ends it.
    const bool var = !q.St().Eof();
    q.Bitir();
    return var;
}

bool TVeritabaniKontrolOkuyucu::BelgeNoVarMi(const QString& BelgeNo, int IslemKodu) {
    OrtakIslemler::TSorguKapsami::THavuzKapsami havuz(*fHavuz);
    // The checks' own transaction is handed over, so this look-up belongs to the same run as the
    // others and ends with KontrolBitti.
    return OrtakIslemler::BelgeNoVarMi(fDb, BelgeNo, IslemKodu, &Tr());
}

bool TVeritabaniKontrolOkuyucu::CariBelgeNoVarMi(const QString& BelgeNo, int IslemKodu,
                                                 const QString& CariKodu) {
    OrtakIslemler::TSorguKapsami::THavuzKapsami havuz(*fHavuz);
    return OrtakIslemler::CariBelgeNoVarMi(fDb, BelgeNo, IslemKodu, CariKodu, &Tr());
}

QString TVeritabaniKontrolOkuyucu::BelgeNoUret(const QString& EditorMetni, int IslemKodu) {
    return OrtakIslemler::BelgeNoUret(fDb, EditorMetni, IslemKodu, 1, &Tr());
}

// A setting that is null or empty counts as switched off, and step 21 then asks for no purchase
// prices at all.
bool TVeritabaniKontrolOkuyucu::ZararinaSatisUyarisi() {
    Variant v;
    AyarDegeriOku(121, v);
    return !v.isNull() && !v.isEmpty() && v.toBool();
}

// OrjinalDoviz is reduced to yes or no for the shared price look-up: any value above 0 is yes, 0
// and negative values are no. Tr() is not passed on here, so KontrolBitti has no hold on this
// read.
Currency TVeritabaniKontrolOkuyucu::SonAlisFiyati(const QString& StokKodu, int OrjinalDoviz, int DovizCinsi,
                                                  TDateTime Tarih) {
    return OrtakIslemler::SonFiyatDovizli(fDb, StokKodu, OrjinalDoviz > 0, DovizCinsi, QString(), Tarih);
}

// False for a blank code and for a code without a stock card, and Durum is then left untouched.
// Steps 22 and 23 skip such a line, which is also how an expense code on a line passes them.
bool TVeritabaniKontrolOkuyucu::StokDurumu(const QString& StokKodu, TStokDurumu& Durum) {
    if (StokKodu.trimmed().isEmpty()) return false;
    OrtakIslemler::TSorguKapsami::THavuzKapsami havuz(*fHavuz);
    OrtakIslemler::TSorguKapsami q(
        fDb, &Tr(),
        QStringLiteral("SELECT FIRST 1 STOK_ADI, STOKUYARI, ASGARI_STOK, AZAMI_STOK FROM "
                       "STOK WHERE STOK_KODU = :STOK_KODU"));
    q.St().ParamByName(QStringLiteral("STOK_KODU"))->SetAsString(StokKodu);
    q.Calistir();
    const bool var = !q.St().Eof();
    if (var) {
        // The field numbers follow the column order of the SELECT above; a column added in the
        // middle shifts the ones after it. The values must be read before Bitir.
        auto& st = q.St();
        Durum.Adi = AlanOkuma::Metin(st.Fields(0));
        Durum.StokUyari = AlanOkuma::Tamsayi(st.Fields(1));
        Durum.Asgari_Stok = AlanOkuma::Ondalik(st.Fields(2));
        Durum.Azami_Stok = AlanOkuma::Ondalik(st.Fields(3));
    }
    q.Bitir();
    return var;
}

double TVeritabaniKontrolOkuyucu::StokKalani(const QString& StokKodu) {
    Kitaplik::TStokAnalizBilgisi a;
    Kitaplik::StokAnalizBilgisiOku(StokKodu, a);
    return a.KalanMiktar.toDouble();
}

// Step 16 compares this day with the document date plus 6: on the 10th, a dispatch note dated the
// 4th passes (10 is not above 10), and one dated the 3rd brings the question (10 is above 9).
TDateTime TVeritabaniKontrolOkuyucu::Bugun() {
    return DateTimeUtils::Date();
}

// The sequence number is drawn first, within the checks' transaction, and then combined with the
// profile and the date. Step 10 takes an empty result as "no number from this scheme" and falls
// back to the ordinary series.
QString TVeritabaniKontrolOkuyucu::EBelgeNoUret(const QString& FaturaProfili, TDateTime Tarih) {
    return EBelgeNumarasi::EBelgeNoUret(FaturaProfili, Tarih.toQDate(),
                                        OrtakIslemler::EFaturaSiraNoUret(fDb, &Tr()));
}

QString TVeritabaniKontrolOkuyucu::UUIDUret() {
    return EBelgeNumarasi::UUIDUret();
}

// ---- the checks ----------------------------------------------------------------------------------

namespace {

const QString Dikkat = QStringLiteral("DİKKAT !");

bool IrsaliyeTuru(TFaturaFrameTipi t) {
    return IrsaliyeMi(t);
}

// Money as the messages show it: no thousands separators, as many decimals as needed.
QString DuzMetin(Currency c) {
    return c.toString(u',');
}
// Goes through Currency so that a calculated quantity such as 0.1 + 0.2 is not shown with a tail
// of binary digits.
QString DuzMetin(double d) {
    return DuzMetin(Currency::fromDouble(d));
}

// The ways a step can end, all written into the one result of the run. Reddet refuses with a text
// for the user, Kaydet refuses silently, Sor asks, and HucreOdakla only points at a cell. It holds
// nothing but references, so it must not outlive the run that created it.
class TKontrol {
public:
    TKontrol(TFaturaEkrani& B, IKontrolOkuyucu& O, TKontrolSonucu& S, const TKontrolCevaplari& C)
        : b(B), o(O), s(S), c(C) {}

    // Refuses with the text and caption, for an OK box.
    void Reddet(int Adim, const QString& Mesaj, const QString& Baslik, const QString& Odak = QString(),
                const QString& Sekme = QString()) {
        s.Uyarilar.push_back({Mesaj, Baslik});
        Kaydet(Adim, Mesaj, Baslik, Odak, Sekme);
    }
    // Refuses without adding to Uyarilar. It is used directly where the user has just decided by
    // answering a question and needs no further box. Step, text and caption are overwritten at
    // each call, so after two refusals they describe the later one, while Uyarilar keeps both.
    void Kaydet(int Adim, const QString& Mesaj, const QString& Baslik, const QString& Odak,
                const QString& Sekme) {
        s.Tamam = false;
        s.Adim = Adim;
        s.Mesaj = Mesaj;
        s.Baslik = Baslik;
        // Empty arguments leave an earlier focus in place. Steps 20 to 24 rely on this: they first
        // point at the cell with HucreOdakla, then refuse with an empty field name, and the focus
        // stays on the grid.
        if (!Odak.isEmpty()) s.OdakAlani = Odak;
        if (!Sekme.isEmpty()) s.Sekme = Sekme;
    }
    // A Yes/No question; true for Yes. Not answered yet, it joins the questions for the screen and
    // the checks go on as if the save were to go on.
    bool Sor(int Adim, int Satir, const QString& Mesaj, const QString& Baslik, bool VarsayilanEvet,
             bool DevamEvet, bool Tehlike = false) {
        // An answer is found by step and line together, so the same question about two lines is
        // answered separately. Questions about the whole document use line -1.
        if (const bool* cevap = c.Cevap(Adim, Satir)) return *cevap;
        s.Sorular.push_back({Adim, Satir, Mesaj, Baslik, VarsayilanEvet, DevamEvet, Tehlike});
        // The answer that lets the save continue is not always Yes. Step 9 asks whether to go on
        // and passes true; step 21 asks whether to give up and passes false. Returning the wrong
        // one would refuse the document before the user has seen the question.
        return DevamEvet;
    }
    // The missing-information warning.
    void Eksik(int Adim, const QString& Baslik, const QString& Odak) {
        const QString m = QStringLiteral("Lütfen \"%1\" bölümünü doldurunuz.").arg(Baslik);
        s.Uyarilar.push_back({m, QStringLiteral("EKSİK BİLGİ !")});
        Kaydet(Adim, m, QStringLiteral("EKSİK BİLGİ !"), Odak, QString());
    }
    // Sets the focus only and refuses nothing. Satir is the zero-based index of the line in
    // Hesap.Satirlar. Because several steps call it before they ask, the focus can be set in a
    // result that passes.
    void HucreOdakla(int Satir, const QString& Sutun) {
        s.OdakAlani = QStringLiteral("grid");
        s.OdakSatiri = Satir;
        s.OdakSutunu = Sutun;
    }

    TFaturaEkrani& b;
    IKontrolOkuyucu& o;
    TKontrolSonucu& s;
    const TKontrolCevaplari& c;
};

// Tells whether a stock card's STOKUYARI setting covers this kind of document: 1 covers every
// kind, 2 to 5 one group each. Any other value, 0 included, turns the minimum and maximum checks
// off for that stock.
bool StokUyarisiUygun(int Uyari, TFaturaFrameTipi t) {
    switch (Uyari) {
    case 1:
        return true;
    case 2:
        return FaturaMi(t);
    case 3:
        return IrsaliyeMi(t);
    case 4:
        return SiparisMi(t);
    case 5:
        return TeklifMi(t);
    default:
        return false;
    }
}

} // namespace

// Writes the text and the cell to go to, but leaves Tamam and Adim alone: the caller has to set
// both, or the missing column would be reported without stopping the save. The return value true
// means that the column is missing.
bool ZorunluSutunUyarisi(const QString& SutunBasligi, const QString& SutunAdi, bool Eksik, int Satir,
                         TKontrolSonucu& Sonuc) {
    if (!Eksik) return false;
    const QString m = SutunBasligi + QStringLiteral(" alanındaki bilginin doldurulması zorunludur.");
    Sonuc.Uyarilar.push_back({m, Dikkat});
    Sonuc.Mesaj = m;
    Sonuc.Baslik = Dikkat;
    Sonuc.OdakAlani = QStringLiteral("grid");
    Sonuc.OdakSatiri = Satir;
    Sonuc.OdakSutunu = SutunAdi;
    return true;
}

// One complete run of the checks. The document may come back changed, even when it is refused or
// has open questions, so a caller that may run again has to keep the original. The kind
// information must belong to b.Tip, since the number series and the stock direction come from it.
TKontrolSonucu KayitOncesiKontrol(TFaturaEkrani& b, IKontrolOkuyucu& o, bool FarkliKaydet,
                                  const TKontrolCevaplari& Cevaplar, const TFaturaDegiskenleri& tur) {
    // Whatever ends the checks, the reader's look-ups end with them.
    struct TBitir {
        IKontrolOkuyucu& o;
        // This covers the exits by exception. The look-ups are ended and a second error from that
        // is dropped, because an exception thrown while another one is unwinding the stack would
        // end the program. For the database reader it finds nothing to do after a normal end.
        ~TBitir() {
            try {
                o.KontrolBitti();
            } catch (...) {
            }
        }
    } bitir{o};
    TKontrolSonucu s;
    TKontrol k(b, o, s, Cevaplar);
    const auto& satirlar = b.Hesap.Satirlar;
    const QString profil = b.aFaturaProfili;
    const bool eBelgeTuru = EBelgeTuruMu(b.Tip);
    const bool eBelgeProfili = EBelgeProfiliMi(profil);
    const bool yeni = b.IslemID < 1;
    // A reference, not a copy: a refusal through k sets s.Tamam to false, and the next "if (ok
    // ...)" sees it at once. With a copy, the later steps would run on and overwrite the first
    // refusal.
    bool& ok = s.Tamam;

    // Preparation.
    const Currency P = Donusumler::TutarYuvarlaCurrency(b.Hesap.aKasaTutar + b.Hesap.aBankaTutar);
    // This happens before any check, so the date stays filled in when a later step refuses. Step 7
    // changes aTarih only afterwards.
    if (b.aTeslimTarihi.isEmpty()) b.aTeslimTarihi = b.aTarih;
    // Taken once for steps 11 and 12. That holds as long as no step changes the lines or the
    // payment amounts in b.Hesap, and none does.
    const Currency genelToplam = b.Hesap.GenelToplamTutari();

    // 1, 2: rights of the e-documents.
    if (ok && !o.Yetki(QStringLiteral("EArsivIcerigi")) && EArsivProfiliMi(profil))
        k.Reddet(1, QStringLiteral("E-Arşiv faturası düzenlemeye yetkiniz yoktur. Yöneticinize başvurunuz"),
                 Dikkat);
    if (ok && !o.Yetki(QStringLiteral("EFaturaIcerigi")) && EFaturaProfiliMi(profil))
        k.Reddet(2, QStringLiteral("E-Fatura faturası düzenlemeye yetkiniz yoktur. Yöneticinize başvurunuz"),
                 Dikkat);
    // 3: a registered taxpayer gets no paper or e-archive invoice.
    if (ok && b.EFaturaMukellefiUyarisi && !EFaturaProfiliMi(profil) && eBelgeTuru)
        k.Reddet(3,
                 QStringLiteral(
                     "Cari hesap E-Fatura mükellefi olduğundan, kağıt veya E-Arşiv faturası kesemezsiniz."),
                 QStringLiteral("DİKKAT"));
    // 4: already sent.
    if (ok && !b.aUUID.trimmed().isEmpty() && !FarkliKaydet && o.GonderilmisMi(b.aUUID.trimmed()))
        k.Reddet(4,
                 QStringLiteral(
                     "Bu fatura elektronik ortamda Gelir İdaresine iletilmiştir. Değişiklik yapamazsınız."),
                 QStringLiteral("DİKKAT"));
    // 5: the e-document fields.
    if (ok && eBelgeTuru && eBelgeProfili) {
        const QString e = QStringLiteral("tabeFatura");
        // The chain reports the first problem it meets, so the user gets one refusal at a time.
        // Only the last branch, the exemption with a reason chosen, can add two.
        if (profil.isEmpty())
            k.Reddet(5, QStringLiteral("Fatura Profili Boş Bırakılamaz"), Dikkat,
                     QStringLiteral("aFaturaProfili"), e);
        else if (profil.contains(QLatin1String("EARSIV_INT")) && b.aEArsivOdemeTarihi.isEmpty())
            k.Reddet(5, QStringLiteral("E-Arşiv türü İnternetten satış ise ödeme tarihi boş bırakılamaz."),
                     Dikkat, QStringLiteral("aEArsivOdemeTarihi"), e);
        else if (profil.contains(QLatin1String("EARSIV_INT")) && b.aEArsivOdemeSekli.isEmpty())
            k.Reddet(5, QStringLiteral("E-Arşiv türü İnternetten satış ise ödeme şekli boş bırakılamaz."),
                     Dikkat, QStringLiteral("aEArsivOdemeSekli"), e);
        else if (b.aEFaturaTipi == u"ISTISNA" && b.aKDVIstisnaSebebi.isEmpty() &&
                 b.aOTVIstisnaSebebi.isEmpty())
            k.Reddet(5,
                     QStringLiteral("E-Fatura tipi İstisna seçildiğinde, KDV veya ÖTV istisnası alanlarından "
                                    "birini seçmeeniz gerekmektedir."),
                     Dikkat, QStringLiteral("aKDVIstisnaSebebi"), e);
        else if (b.aEFaturaTipi == u"ISTISNA") {
            Currency r, d, y;
            // An exemption for VAT contradicts a VAT amount, so either of the two amounts being
            // other than zero refuses the document. With the reason code 501 the VAT amount is not
            // tested.
            b.Hesap.AltToplamOku(QStringLiteral("K.D.V."), r, d, y);
            if (!b.aKDVIstisnaSebebi.isEmpty() && b.aKDVIstisnaSebebi != u"501" &&
                (y.raw() != 0 || d.raw() != 0))
                k.Reddet(
                    5,
                    QStringLiteral("İstisna türündeki E-Fatura'da KDV istisnası seçtiyseniz K.D.V. Tutarı "
                                   "sıfırdan büyük olamaz."),
                    Dikkat, QStringLiteral("grid"), QStringLiteral("tabGenel"));
            // Asked also after the refusal above: both can appear in one run.
            b.Hesap.AltToplamOku(QStringLiteral("ÖTV"), r, d, y);
            // If both tests fail, Uyarilar holds both texts, while Mesaj and the step describe
            // this second one.
            if (!b.aOTVIstisnaSebebi.isEmpty() && (y.raw() != 0 || d.raw() != 0))
                k.Reddet(
                    5,
                    QStringLiteral("İstisna türündeki E-Fatura'da ÖTV istisnası seçtiyseniz Ö.T.V. Tutarı "
                                   "sıfırdan büyük olamaz."),
                    Dikkat, QStringLiteral("grid"), QStringLiteral("tabGenel"));
        }
        // A person (an identity number, a traveller) is written by first and family name, which a
        // one-word title cannot give.
        const QString no = b.CariKaydi.Vergi_No_Tcno.trimmed();
        // The length decides who counts as a person: a Turkish identity number has 11 digits, a
        // company's tax number 10. With 11 digits the title "Ali" is refused and "Ali Yılmaz"
        // passes, since a space inside the trimmed title is taken as the border between the names.
        // Without an account code there is no title to test. An earlier refusal in this step skips
        // the test.
        if (ok && profil != u"IHRACAT" && (no.size() == 11 || profil == u"YOLCUBERABERFATURA") &&
            !b.CariKaydi.Kodu.trimmed().isEmpty() && !b.CariKaydi.Unvani.trimmed().contains(u' '))
            k.Reddet(
                5,
                QStringLiteral("E-Belgede kişinin adı ve soyadı ayrı yazılır. Cari hesabın unvanına adını "
                               "ve soyadını birlikte (örneğin \"Ali Yılmaz\") giriniz."),
                Dikkat, QStringLiteral("aCariKodu"));
    }
    // 6: cancelled.
    if (ok && b.IptalEdilmis)
        k.Reddet(6, QStringLiteral("İPTAL Edilmiş Kayıtlar Tekrar Kayıt Edilemez"),
                 QStringLiteral("KAYIT YAPILAMAZ"));
    // 7: a dispatch note is dated by its dispatch date.
    if (ok && IrsaliyeTuru(b.Tip)) b.aTarih = b.aIrsaliyeTarihi;
    // 8: required fields.
    if (ok) {
        const bool kontrol = b.OdemeSekliniKontrolEt;
        // Mind the sense of these two: true means that the bank or cash code is missing.
        const bool banka = b.aBankaKodu.trimmed().isEmpty(), kasa = b.aKasaKodu.trimmed().isEmpty();
        // Only the first missing field is reported, so the order of the branches is the order in
        // which the user is led through them. The last branch runs only when nothing is missing: a
        // dispatch note's own number then becomes the document number, which is the one the number
        // checks below look up.
        if (b.aCariKodu.trimmed().isEmpty() && b.CariHesapGirisiKontrolEt && b.aSatisTuru != stYazarKasa)
            k.Eksik(8, QStringLiteral("Cari Hesap"), QStringLiteral("aCariKodu"));
        else if (b.Tip == ftDepoVirman && b.aDepoGiris.trimmed().isEmpty())
            k.Eksik(8, QStringLiteral("Giriş Yapılacak Depo"), QStringLiteral("aDepoGiris"));
        else if (b.Tip == ftDepoVirman && b.aDepoCikis.trimmed().isEmpty())
            k.Eksik(8, QStringLiteral("Çıkış Yapılacak Depo"), QStringLiteral("aDepoCikis"));
        else if (b.Tip == ftUretimRecetesi && b.aStokKod.trimmed().isEmpty())
            k.Eksik(8, QStringLiteral("Üretim Yapılacak Stok Kodu"), QStringLiteral("aStokKod"));
        else if (b.Tip == ftSairGiris && b.aStokGirisTuru < 0)
            k.Eksik(8, QStringLiteral("Stok Giriş Türü"), QStringLiteral("aStokGirisTuru"));
        else if (b.Tip == ftSairCikis && b.aStokCikisTuru < 0)
            k.Eksik(8, QStringLiteral("Stok Çıkış Türü"), QStringLiteral("aStokCikisTuru"));
        else if (b.aOdemeSekli < 0 && kontrol)
            k.Eksik(8, QStringLiteral("Ödeme Şekli"), QStringLiteral("aOdemeSekli"));
        else if (b.aOdemeSekli == osBanka && banka && kontrol)
            k.Eksik(8, QStringLiteral("Banka Hesabı"), QStringLiteral("aBankaKodu"));
        else if (b.Hesap.aBankaTutar > Currency() && banka && b.aOdemeSekli == osCoklu && kontrol)
            k.Eksik(8, QStringLiteral("Banka Kodu"), QStringLiteral("aBankaKodu"));
        else if (b.aOdemeSekli == osNakit && kasa && kontrol)
            k.Eksik(8, QStringLiteral("Kasa Hesabı"), QStringLiteral("aKasaKodu"));
        else if (b.Hesap.aKasaTutar > Currency() && kasa && b.aOdemeSekli == osCoklu)
            k.Eksik(8, QStringLiteral("Kasa Kodu"), QStringLiteral("aKasaKodu"));
        else if (b.aTarih.isEmpty())
            k.Eksik(8, QStringLiteral("Tarih"), QStringLiteral("aTarih"));
        else if (IrsaliyeTuru(b.Tip) && b.aIrsaliyeTarihi.isEmpty())
            k.Eksik(8, QStringLiteral("İrsaliye Tarihi"), QStringLiteral("aIrsaliyeTarihi"));
        else if (IrsaliyeTuru(b.Tip) && b.aIrsaliyeNo.trimmed().isEmpty())
            k.Eksik(8, QStringLiteral("İrsaliye No"), QStringLiteral("aIrsaliyeNo"));
        else if (IrsaliyeTuru(b.Tip))
            b.aFaturaNo = b.aIrsaliyeNo;
    }
    // 9: a document without value.
    if (ok && !IrsaliyeTuru(b.Tip)) {
        // The sum covers the line totals, so a document without lines stays at zero and brings the
        // question too, as does one whose lines cancel out or end below zero. Dispatch notes are
        // left out, as they may carry no prices.
        Currency toplam;
        for (const auto& l : satirlar)
            toplam += l.grGenelToplam;
        if (toplam <= Currency() &&
            !k.Sor(9, -1, QStringLiteral("Dikkat Bedel içermeyen bir kayıt yapıyorsunuz. Eminmisiniz ?"),
                   Dikkat, false, true)) {
            // Reached only by a real No, since an open question returns true. Step 9 is the first
            // that can ask, so Sorular is still empty at this point and the caller sees a final
            // refusal, not one more round of questions.
            k.Kaydet(9, QString(), QString(), QStringLiteral("aTarih"), QString());
            o.KontrolBitti();
            return s; // without the closing pop-up
        }
    }
    // 10: an empty number.
    if (ok && b.aFaturaNo.trimmed().isEmpty()) {
        // The number is also drawn while the question is still open, so that the later steps have
        // a number to work with. It must not outlive that run: the caller drops the changed
        // document and a number is drawn again after the answer.
        if (k.Sor(
                10, -1,
                QStringLiteral("\"Belge No\" bölümünü boş bıraktınız. Otomatik sıradaki numara verilsinmi ?"),
                QStringLiteral("EKSİK BİLGİ"), true, true)) {
            // An e-document numbered here (no integrator) takes the e-document scheme's number.
            const QString e = eBelgeTuru && eBelgeProfili && !o.EntegratorVar()
                                  ? o.EBelgeNoUret(profil, b.aTarih)
                                  : QString();
            if (e.isEmpty()) {
                b.aFaturaNo = o.BelgeNoUret(b.aFaturaNo, tur.IslemTurKodu);
                // The mark keeps steps 14 and 15 from treating the number as one typed by the
                // user: if somebody else stores it first, the save moves on to another number
                // instead of refusing.
                b.BelgeNoProgramdan = true;
            } else {
                // BelgeNoProgramdan is not set for this number, so unless it was set before, steps
                // 14 and 15 still look it up.
                b.aFaturaNo = e;
            }
        } else {
            k.Kaydet(10, QString(), QString(), QStringLiteral("aFaturaNo"), QString());
        }
    }
    // 11 to 13: the payment.
    if (ok && genelToplam < P)
        k.Reddet(
            11,
            QStringLiteral("Tahsil edilen tutar fatura tutarından büyük lütfen gerekli düzeltmeyi yapınız."),
            QStringLiteral("UYARI"), QStringLiteral("aKasaTutar"));
    // Together with step 11 this allows a till receipt with several payment forms no difference at
    // all. For a total of 100,00, cash 60,00 and bank 30,00 are refused here, while an invoice
    // with the same amounts passes both steps as paid in part.
    if (ok && b.aSatisTuru == stYazarKasa && b.aOdemeSekli == osCoklu && genelToplam != P)
        k.Reddet(12,
                 QStringLiteral("Yazar Kasa Fişi işleminde Ödeme tutarı ile fatura tutarı ile eşit olması "
                                "zorunludur."),
                 QStringLiteral("UYARI"), QStringLiteral("aKasaTutar"));
    if (ok && b.aSatisTuru == stYazarKasa && b.aOdemeSekli == osAcikHesap)
        k.Reddet(13, QStringLiteral("Yazar Kasa Fişi işleminde Ödeme şekli Açık Hesap olarak seçilemez."),
                 QStringLiteral("UYARI"), QStringLiteral("aOdemeSekli"));
    // 14, 15: the number already stored (an e-document numbered by an integrator is exempt).
    const bool noMuaf = eBelgeProfili && o.EntegratorVar();
    // Step 14 found no document of the kind with the number: then none of this account has it.
    bool numaraArandi = false;
    if (ok && yeni && !noMuaf) {
        // These are values of TFaturaFrameTipi, compared with int(b.Tip). Renumbering the enum
        // would silently change which kinds are refused for a repeated number, so this list has to
        // be changed along with it.
        static constexpr int kontrolluTurler[] = {0, 3, 5, 7, 8, 11, 36, 37};
        const bool kontrollu = std::find(std::begin(kontrolluTurler), std::end(kontrolluTurler),
                                         int(b.Tip)) != std::end(kontrolluTurler);
        // This depends on the kind alone. It is also true when the program's own number made step
        // 14 skip the look-up; step 15 leaves such a number alone in any case.
        numaraArandi = kontrollu;
        // The program's own proposal taken meanwhile moves on at the save.
        if (kontrollu && !b.BelgeNoProgramdan && o.BelgeNoVarMi(b.aFaturaNo, tur.IslemTurKodu))
            k.Reddet(14,
                     b.aFaturaNo +
                         QStringLiteral("  Nolu Belge Daha Önceden Kayıt Edilmiştir. Aynı Numara ile "
                                        "tekrar kayıt yapılamaz"),
                     QStringLiteral("AYNI FATURA İLE KAYIT YAPILAMAZ!"), QStringLiteral("aFaturaNo"));
    }
    // Only kinds outside the list above get here. Two accounts may well use the same number, so it
    // is looked up within the one account, and the user may still decide to keep it. The look-up
    // stands before the question in the condition, so without a match nothing is asked.
    if (ok && yeni && !noMuaf && !numaraArandi && !b.BelgeNoProgramdan &&
        o.CariBelgeNoVarMi(b.aFaturaNo, tur.IslemTurKodu, b.aCariKodu) &&
        !k.Sor(15, -1,
               b.aFaturaNo +
                   QStringLiteral("  Nolu Belge Aynı Cari hesap için Daha Önceden Kayıt Edilmiştir. "
                                  "Aynı Numaranın Tekrar Kayıt Edilmesini İstiyormusunuz ?"),
               QStringLiteral("KAYITLI FATURA UYARISI !"), false, true))
        k.Kaydet(15, QString(), QString(), QStringLiteral("aFaturaNo"), QString());
    // 16: a late dispatch note.
    if (ok && yeni && (b.Tip == ftSatisIrsaliyesi || b.Tip == ftAlimIadeIrsaliyesi) &&
        double(o.Bugun()) > double(b.aTarih) + 6 &&
        !k.Sor(16, -1,
               b.aTarih.toQDate().toString(QStringLiteral("dd.MM.yyyy")) +
                   QStringLiteral("  İrsaliye Tarihi Bugünün tarihine göre kanuni süre olan 7 günlük süreden "
                                  "daha eski bir tarihtir. İşleme devam edilsinmi ?"),
               QStringLiteral("İRSALİYE TARİHİ!"), false, true))
        k.Kaydet(16, QString(), QString(), QStringLiteral("aTarih"), QString());
    // 17: changing a saved document.
    if (ok && b.AktifEkranDegisti &&
        !k.Sor(
            17, -1,
            QStringLiteral("Bu işlem daha önceden kayıt edilmiştir. Yaptığınız değişiklikler üzerine kayıt "
                           "edilecektir. onaylıyormusunuz"),
            QStringLiteral("ESKİ KAYIT DEĞİŞTİRİLİYOR"), false, true))
        k.Kaydet(17, QString(), QString(), QString(), QString());
    // 18: date rules.
    if (ok && !o.TarihGirisKontrol(b.aTarih))
        k.Kaydet(18, QString(), QString(), QStringLiteral("aTarih"), QString());
    // 19: the lines.
    if (ok) {
        const bool ihracat = IhracatProfiliMi(profil);
        // A refusal ends the loop, an open question does not. Two lines without value therefore
        // give two questions in one run, each under its own line number.
        for (int i = 0; ok && i < int(satirlar.size()); ++i) {
            const auto& l = satirlar[size_t(i)];
            if (l.grStokKodu.trimmed().isEmpty()) {
                k.Reddet(
                    19, QStringLiteral("Stok/Gider kodu girilmemiştir. Lütfen gerekli düzeltmeyi yapınız..."),
                    QStringLiteral("KAYIT YAPILAMADI"));
                // Must follow the refusal or stand beside it: Reddet got no field name, so this
                // call is what leads the user to the line.
                k.HucreOdakla(i, QStringLiteral("grStokKodu"));
            } else if (l.grGenelToplam <= Currency() && b.Tip != ftUretimRecetesi &&
                       !k.Sor(19, i,
                              l.grStokAdi +
                                  QStringLiteral(" kalem için bedel yazılmamıştır. Devam edilsinmi ?"),
                              QStringLiteral("KAYIT YAPILAMADI"), true, true)) {
                k.Kaydet(19, QString(), QString(), QString(), QString());
                k.HucreOdakla(i, QStringLiteral("grGenelToplam"));
            } else if (ihracat) {
                // A line without value that the user accepted, or has yet to decide on, comes here
                // too, because the branch above is entered only on a No. The order of the table is
                // the order in which missing columns are reported, and a package count of 0 counts
                // as missing.
                const std::pair<QString, std::pair<QString, bool>> alanlar[] = {
                    {QStringLiteral("GTİP"),
                     {QStringLiteral("grFaturaGTIP"), l.grFaturaGTIP.trimmed().isEmpty()}},
                    {QStringLiteral("Kap Cinsi"),
                     {QStringLiteral("grFaturaKABIN_CINSI"), l.grFaturaKABIN_CINSI.trimmed().isEmpty()}},
                    {QStringLiteral("Kap Adedi"),
                     {QStringLiteral("grFaturaKABIN_ADEDI"), l.grFaturaKABIN_ADEDI == 0}},
                    {QStringLiteral("Teslim/Ödeme Ülke"),
                     {QStringLiteral("grFaturaTESLIM_ODEME_ULKE"),
                      l.grFaturaTESLIM_ODEME_ULKE.trimmed().isEmpty()}},
                    {QStringLiteral("Teslim/Ödeme Şehir"),
                     {QStringLiteral("grFaturaTESLIM_ODEME_SEHIR"),
                      l.grFaturaTESLIM_ODEME_SEHIR.trimmed().isEmpty()}},
                    {QStringLiteral("Teslim/Ödeme İlçe"),
                     {QStringLiteral("grFaturaTESLIM_ODEME_ILCE"),
                      l.grFaturaTESLIM_ODEME_ILCE.trimmed().isEmpty()}},
                    {QStringLiteral("Teslim Şekli"),
                     {QStringLiteral("grFaturaTESLIM_SEKLI"), l.grFaturaTESLIM_SEKLI.trimmed().isEmpty()}},
                };
                // One missing column per run: the break leaves this loop, and the cleared Tamam
                // flag ends the loop over the lines.
                for (const auto& [baslik, alan] : alanlar)
                    if (ZorunluSutunUyarisi(baslik, alan.first, alan.second, i, s)) {
                        s.Tamam = false;
                        s.Adim = 19;
                        break;
                    }
            }
        }
    }
    // 20: more than the converted quantity.
    if (ok) {
        // The list of carried quantities runs parallel to the lines but may be shorter; lines
        // beyond its end were not converted from a document and have nothing to compare.
        for (int i = 0; i < int(satirlar.size()) && i < int(b.grAktarilanMiktar.size()); ++i) {
            const Currency aktarilan = Currency::fromDouble(b.grAktarilanMiktar[size_t(i)]);
            // A carried quantity of 0 marks a line without a source. Both quantities are compared
            // as Currency, so a tiny binary difference between two doubles does not count as more.
            // With 10 carried over, 10 passes and 12 brings the question.
            if (aktarilan > Currency() && Currency::fromDouble(satirlar[size_t(i)].grMiktar) > aktarilan) {
                k.HucreOdakla(i, QStringLiteral("grStokKodu"));
                if (!k.Sor(20, i,
                           QStringLiteral(
                               "Stok Hesabına ait miktar aktarılan belgede yazılı miktardan büyüktür. "
                               "Yinede devam etmek istiyormusunuz."),
                           QStringLiteral("DÖNÜŞTÜRÜLEN BELDE YAZILI MİKTAR'DAN FAZLA"), false, true))
                    k.Kaydet(20, QString(), QString(), QString(), QString());
                // One question stands for the whole document: after the first line that exceeds
                // its source, the others are not looked at, whatever the answer is.
                break;
            }
        }
    }
    // 21: a sale below cost.
    if (ok && tur.KayitTipi == ktCikis && o.ZararinaSatisUyarisi()) {
        // The day for which the last purchase price is wanted: the document date, else the
        // dispatch date, else today, so the look-up always gets a date.
        const TDateTime tarih = !b.aTarih.isEmpty()            ? b.aTarih
                                : !b.aIrsaliyeTarihi.isEmpty() ? b.aIrsaliyeTarihi
                                                               : o.Bugun();
        for (int i = 0; i < int(satirlar.size()); ++i) {
            const auto& l = satirlar[size_t(i)];
            const Currency fiyat =
                o.SonAlisFiyati(l.grStokKodu, b.Hesap.Belge.aOrjinalDoviz, b.Hesap.Belge.aDovizCinsi, tarih);
            // A sale at exactly the purchase price is asked about as well: with a last price of
            // 50,00, a unit price of 50,00 brings the question and 50,01 does not. The purchase
            // price was requested with the document's currency settings, so the two can be
            // compared.
            if (Currency::fromDouble(l.grBirimFiyat) <= fiyat) {
                k.HucreOdakla(i, QStringLiteral("grBirimFiyat"));
                // The question is turned round: Yes means giving up the save. That is why the
                // refusal follows a Yes here, the answer that continues is false, and Yes is the
                // preselected button. Steps 22 to 24 work the same way.
                if (k.Sor(21, i,
                          QStringLiteral("DİKKAT ZARARINA SATIŞ YAPIYORSUNUZ !\r") + l.grStokAdi +
                              QStringLiteral("\rSon Alış Fiyatı: ") + DuzMetin(fiyat) +
                              QStringLiteral(" dır.\rZararına satış yapmaktan vazgeçmek istermisiniz."),
                          QStringLiteral("UYARI !!!"), true, false, true))
                    k.Kaydet(21, QString(), QString(), QString(), QString());
                break;
            }
        }
    }
    // 22, 23: the stock's minimum and maximum.
    if (ok && yeni) {
        for (int i = 0; ok && i < int(satirlar.size()); ++i) {
            const auto& l = satirlar[size_t(i)];
            // A new record for each line, so no values of the previous stock are left over.
            TStokDurumu d;
            if (!o.StokDurumu(l.grStokKodu, d) || !StokUyarisiUygun(d.StokUyari, b.Tip)) continue;
            // R is the stock left before this document, Q the quantity of this one line.
            const double R = o.StokKalani(l.grStokKodu), Q = l.grMiktar;
            // Reaching the minimum exactly is allowed. With 20 in stock and a minimum of 5, a line
            // of 15 leaves 5 and passes, and a line of 16 leaves 4 and brings the question.
            if (tur.KayitTipi == ktCikis && R - Q < d.Asgari_Stok) {
                k.HucreOdakla(i, QStringLiteral("grMiktar"));
                if (k.Sor(22, i,
                          QStringLiteral("DİKKAT! ASGARİ MİKTARIN ALTINA DÜŞÜYOR \rStok Adı: ") + d.Adi +
                              QStringLiteral("\rAsgari Miktar: ") + DuzMetin(d.Asgari_Stok) +
                              QStringLiteral(" İşlem Sonu Kalan Miktar: ") + DuzMetin(R - Q) +
                              QStringLiteral("\rKayıt işleminden vazgeçmek istermisiniz."),
                          QStringLiteral("UYARI !!!"), true, false, true))
                    k.Kaydet(22, QString(), QString(), QString(), QString());
            } else if (tur.KayitTipi == ktCikis) {
                // Outgoing lines that keep the minimum are noted in the result with the limit and
                // the stock they were measured against. Each stock gets one entry, holding the
                // largest quantity of a single line, not the sum: lines of 3 and 7 leave 7, in
                // either order.
                auto& sinirlar = s.StokSinirlari;
                auto it = std::find_if(sinirlar.begin(), sinirlar.end(),
                                       [&](const auto& x) { return x.StokKodu == l.grStokKodu; });
                if (it == sinirlar.end())
                    sinirlar.push_back({l.grStokKodu, d.Adi, d.Asgari_Stok, R, Q});
                else
                    it->Miktar = std::max(it->Miktar, Q);
            } else if (tur.KayitTipi == ktGiris && R + Q > d.Azami_Stok) {
                // The maximum itself is still allowed: with 90 in stock and a maximum of 100, a
                // receipt of 10 passes and one of 11 brings the question.
                k.HucreOdakla(i, QStringLiteral("grMiktar"));
                if (k.Sor(23, i,
                          QStringLiteral("DİKKAT! AZAMİ STOK SEVİYESİNİN ÜZERİNE ÇIKILIYOR\rStok Adı: ") +
                              d.Adi + QStringLiteral("\rAzami Miktar: ") + DuzMetin(d.Azami_Stok) +
                              QStringLiteral(" İşlem Sonu Miktar: ") + DuzMetin(R + Q) +
                              QStringLiteral("\rKayıt işleminden vazgeçmek istermisiniz."),
                          QStringLiteral("UYARI !!!"), true, false, true))
                    k.Kaydet(23, QString(), QString(), QString(), QString());
            }
        }
    }
    // 24: VAT not computed.
    if (ok && b.aEntegre == 0 && b.Tip != ftUretimRecetesi) {
        for (int i = 0; i < int(satirlar.size()); ++i) {
            const auto& l = satirlar[size_t(i)];
            // A line with a rate and a positive subtotal must have a tax amount: 20 percent on
            // 100,00 with a tax of 0,00 brings the question. Free lines are left out by the
            // subtotal, and lines without VAT by the rate.
            if (l.grKdvOran > Currency() && l.grKdvTutar <= Currency() && l.grAraToplam > Currency()) {
                k.HucreOdakla(i, QStringLiteral("grKdvTutar"));
                if (k.Sor(24, i,
                          QStringLiteral("DİKKAT KDV HESAPLANMAMIŞ SATIR VAR!\r") + l.grStokAdi +
                              QStringLiteral("\rKDV Oranı:") + DuzMetin(l.grKdvOran) +
                              QStringLiteral(
                                  " olmasına rağmen KDV Hesaplanmamıştır.\rKayıt işleminden vazgeçmek "
                                  "istermesiniz."),
                          QStringLiteral("UYARI !!!"), true, false, true))
                    k.Kaydet(24, QString(), QString(), QString(), QString());
                break;
            }
        }
    }
    // 25 to 27: the e-archive payment.
    const QString e = QStringLiteral("tabeFatura");
    if (ok && EArsivInternetProfiliMi(profil) && b.aEArsivOdemeSekli.isEmpty())
        k.Reddet(25,
                 QStringLiteral(
                     "E-Arşiv faturası tipi internetten satış ise ödeme şekli doldurulması zorunludur."),
                 Dikkat, QStringLiteral("aEArsivOdemeSekli"), e);
    if (ok && b.aEArsivOdemeSekli == u"97" && b.aEArsivOdemeSekliDigerAciklamasi.trimmed().isEmpty())
        k.Reddet(
            26,
            QStringLiteral("E-Arşiv fatura bölümünde, ödeme şekli diğer olarak seçildiyse detay açıklaması "
                           "girilmelidir."),
            Dikkat, QStringLiteral("aEArsivOdemeSekliDigerAciklamasi"), e);
    if (ok && b.aEArsivOdemeSekli == u"1" && b.aEArsivOdemeAracisiKodu.trimmed().isEmpty())
        k.Reddet(
            27,
            QStringLiteral("E-Arşiv fatura bölümünde, ödeme şekli \"Ödeme Aracısı\" olarak seçildiyse aracı "
                           "kodu doldurulmalıdır."),
            Dikkat, QStringLiteral("aEArsivOdemeAracisiKodu"), e);
    // 29 before 28: the UUID changes only once every check has passed.
    if (ok && b.CariKaydi.Sadece_Pesin_Calisir && b.aVadeGunSayisi > 0)
        k.Reddet(29,
                 b.CariKaydi.Unvani +
                     QStringLiteral(" Unvanlı firmanın risk tanımlarında \"Sadece Peşin Çalışır\" diye "
                                    "işaretlenmiştir. Vadeli satış yapılamaz. Vade gün sayısı:") +
                     QString::number(b.aVadeGunSayisi) + QStringLiteral(" gün girilmiştir."),
                 Dikkat, QStringLiteral("aVadeGunSayisi"));
    // 28: the UUID. The former e-document's draft is removed by the save, in its transaction.
    if (ok) {
        if (!(eBelgeProfili && eBelgeTuru)) {
            // Has to be noted before the next line clears it, otherwise the save could not tell
            // which draft to remove.
            if (!b.aUUID.trimmed().isEmpty()) s.SilinecekUUID = b.aUUID.trimmed();
            b.aUUID.clear();
        } else if (FarkliKaydet || b.aUUID.trimmed().isEmpty()) {
            // A copy must not share the UUID of its original, which would tie both documents to
            // one e-document row. It is also why step 4 lets a copy of a sent invoice pass. A
            // changed document keeps its UUID, and so its draft.
            b.aUUID = o.UUIDUret();
        }
    }
    // Called outside the guard as well, so that a failing commit reaches the caller; the guard
    // would swallow it.
    o.KontrolBitti();
    // Questions left to ask: nothing passed or refused yet.
    if (!s.Sorular.empty()) {
        // Open questions outweigh a refusal found in the same run, because that refusal may rest
        // on an assumed answer. The caller should act on Sorular first and take the refusal from
        // the run that leaves none open.
        s.Tamam = false;
        return s;
    }
    // 30: closing.
    s.KapanisMesaji = !ok;
    return s;
}

void TKontrolCevaplari::Ekle(const TKontrolSorusu& Soru, bool Evet) {
    // A new answer to the same step and line replaces the old one. Cevap returns the first match,
    // so a second entry would never be read.
    for (auto& c : fCevaplar)
        if (c.Adim == Soru.Adim && c.Satir == Soru.Satir) {
            c.Evet = Evet;
            return;
        }
    fCevaplar.push_back({Soru.Adim, Soru.Satir, Evet});
}

// A null pointer means "not asked yet", which a plain bool could not tell from No. The pointer
// leads into the list of answers, so it should be used before the next Ekle, which may move the
// entries.
const bool* TKontrolCevaplari::Cevap(int Adim, int Satir) const {
    for (const auto& c : fCevaplar)
        if (c.Adim == Adim && c.Satir == Satir) return &c.Evet;
    return nullptr;
}

// Whatever the box returns other than Evet counts as No. Whether that stops the save is decided by
// the question's DevamEvet, not here.
bool SoruyuSor(const TKontrolSorusu& Soru) {
    return EkranArayuzu().MesajPenceresi(
               Variant(Soru.Mesaj), Soru.Baslik, Soru.Tehlike ? Kitaplik::mrTehlike : Kitaplik::mrSoru,
               {Kitaplik::dgEvet, Kitaplik::dgHayir},
               Soru.VarsayilanEvet ? Kitaplik::dgEvet : Kitaplik::dgHayir, nullptr) == Kitaplik::dgEvet;
}

bool SorulariSor(const std::vector<TKontrolSorusu>& Sorular, TKontrolCevaplari& Cevaplar,
                 const std::function<bool(const TKontrolSorusu&)>& Sor) {
    for (const auto& soru : Sorular) {
        const bool evet = Sor(soru);
        // Stored before it is tested, so the answer that stops the save is kept too. The next run
        // finds it and refuses at that step, with the right focus; the questions after it are not
        // put to the user.
        Cevaplar.Ekle(soru, evet);
        if (evet != soru.DevamEvet) return false;
    }
    return true;
}

void UyarilariGoster(const TKontrolSonucu& Sonuc) {
    for (const auto& u : Sonuc.Uyarilar)
        EkranArayuzu().MesajPenceresi(Variant(u.Mesaj), u.Baslik, Kitaplik::mrDikkat1, {Kitaplik::dgTamam},
                                      Kitaplik::dgTamam, nullptr);
    // The closing message follows the single refusals. It stays away after a No in step 9, which
    // leaves the checks before the flag is set.
    if (Sonuc.KapanisMesaji) Kitaplik::IslemMesajiGoster(imtKayitYapilamadi, QString(), true);
}

// The form that asks and shows by itself. It repeats the checks until a run leaves no question
// open; the answers live outside the loop and grow by at least one in each round, so a question
// already answered is not asked again.
TKontrolSonucu KayitOncesiKontrol(TFaturaEkrani& Belge, IKontrolOkuyucu& Okuyucu, bool FarkliKaydet) {
    const TFaturaDegiskenleri tur = BelgeTuruBilgileri(Belge.Tip);
    TKontrolCevaplari cevaplar;
    for (;;) {
        // Each run starts from the document as it came: a completion of an earlier run (the number
        // a question gave) is not the next run's starting point.
        TFaturaEkrani b = Belge;
        TKontrolSonucu s = KayitOncesiKontrol(b, Okuyucu, FarkliKaydet, cevaplar, tur);
        if (s.Sorular.empty()) {
            // The completed copy is taken over after a refusal as well, so the screen keeps the
            // date or number that the last run filled in.
            Belge = std::move(b);
            UyarilariGoster(s);
            return s;
        }
        // The result can be ignored: an answer that stops the save is already among the answers,
        // and the next run turns it into the refusal.
        SorulariSor(s.Sorular, cevaplar, SoruyuSor);
    }
}

bool RiskKontroluGerekli(TFaturaFrameTipi Tip, int Limit_Uyarisi) {
    int kod = 0;
    switch (Tip) {
    case ftSatis:
    case ftGelir:
        kod = 1;
        break;
    case ftSatisIrsaliyesi:
    case ftAlimIadeIrsaliyesi:
        kod = 2;
        break;
    case ftTeklifVerilen:
        kod = 3;
        break;
    case ftSiparisAlinan:
        kod = 4;
        break;
    default:
        break;
    }
    // Setting 5 asks for the risk check on every kind, 1 to 4 on one group each. The test for kod
    // != 0 is needed because kinds without a group keep 0: an account whose setting is 0 would
    // otherwise match all of them.
    return Limit_Uyarisi == 5 || (kod != 0 && Limit_Uyarisi == kod);
}

// True means that nothing stands against the save, also where the risk does not apply: the account
// was not read, the document is already stored, or it is not on open account. Only a refusal
// writes into Sonuc.
bool RiskKontrolu(const TFaturaEkrani& b, Currency CariRiski, TKontrolSonucu& Sonuc) {
    if (!b.CariKaydi.Okundu || b.IslemID > 0 || b.aOdemeSekli != osAcikHesap ||
        !RiskKontroluGerekli(b.Tip, b.CariKaydi.Limit_Uyarisi))
        return true;
    Currency r, d, y;
    b.Hesap.AltToplamOku(QStringLiteral("Genel Toplam"), r, d, y);
    const Currency toplam = CariRiski + y;
    // The limit itself may be reached. With a limit of 1000,00 and a present risk of 800,00, a
    // document of 200,00 passes and one of 200,01 is refused. A limit of 0 is treated as a limit,
    // so any positive total exceeds it.
    if (!(b.CariKaydi.Risk_Limiti < toplam)) return true;
    const QString m =
        b.CariKaydi.Unvani + QStringLiteral(" Cari Hesabına Tanımlanmış Olan ") +
        Donusumler::TutarBicimle(b.CariKaydi.Risk_Limiti.toDouble()) +
        QStringLiteral(" TL RİSK Tutarı aşılmaktadır. Bu işlem ile birlikte toplam risk ") +
        Donusumler::TutarBicimle(toplam.toDouble()) +
        QStringLiteral(" TL'sına Ulaşacaktır. İşleme devam edemezsiniz Yöneticinize başvurunuz... ");
    const QString baslik = QStringLiteral("RİSK LİMİT AŞILMAKTADIR");
    Sonuc.Uyarilar.push_back({m, baslik});
    Sonuc.Tamam = false;
    // Step 0 marks a refusal from outside the numbered series.
    Sonuc.Adim = 0;
    Sonuc.Mesaj = m;
    Sonuc.Baslik = baslik;
    return false;
}

} // namespace FaturaKontrolu
