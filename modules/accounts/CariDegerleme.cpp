/*
 * Revalues the balances of the accounts kept in one foreign currency at a given rate and stores
 * the exchange differences as one document. KurFarkiHesapla reads the balances and has FarkHesapla
 * split each difference into gain or expense; KayitKontrol tests the result, and DegerlemeKaydet
 * writes it through the document chain. DegerlemeYukle rebuilds the rows from the stored document.
 * The header's IslemID links these steps: above 0 it names the stored document, which is then
 * saved over, deleted, or left out of a new calculation.
 */
#include "modules/accounts/CariDegerleme.h"

#include "core/lib/Cevirmeler.h"
#include "core/lib/Donusumler.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/LogYazici.h"
#include "modules/common/SorguKapsami.h"
#include "modules/documents/BelgeZinciri.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/FormatSettings.h"

#include <cmath>

namespace CariDegerleme {

using TOkuma = OrtakIslemler::TSorguKapsami::TOkuma;

using Cevirmeler::SifirsaBir;
using Donusumler::TutarYuvarlaCurrency;

namespace {

// Rows with this operation code are kept out of the balances.
constexpr int ikSilindi = 66;

using namespace AlanOkuma;

// The account's title and currency; false when there is no such account.
bool CariOku(fb::Database& Db, fb::Transaction& Tr, const QString& Kod, QString& Unvan, int& Doviz) {
    fb::Statement q(&Db, &Tr);
    q.SetSQL(QStringLiteral("SELECT UNVANI, DOVIZ_CINSI FROM CARI WHERE KODU = :KOD"));
    q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod);
    q.ExecQuery();
    const bool var = !q.Eof();
    // When there is no account, Unvan and Doviz keep the caller's values, so only the result tells
    // that nothing was read.
    if (var) {
        Unvan = Metin(q.Fields(0));
        Doviz = Tamsayi(q.Fields(1));
    }
    q.Close();
    return var;
}

} // namespace

QString DegerlemeAciklamasi(const QString& DovizKodu, const QString& KurMetni) {
    return DovizKodu + QStringLiteral(" Cari Hesapları Döviz Değerlemesi Kur:") + KurMetni;
}

// Returns the name of the first missing field, in the order currency, date, rate, or an empty text
// when the calculation can start. KurFarkiHesapla does not repeat these tests.
QString HesaplamaKontrol(const TDegerlemeBasligi& Baslik) {
    if (Baslik.DovizCinsi <= 0) return QStringLiteral("Değerlemeye Tabi Döviz Cinsi");
    if (Baslik.Tarih.isEmpty()) return QStringLiteral("Değerleme Tarihi");
    if (Baslik.DovizKuru <= 0) return QStringLiteral("Değerleme Kuru");
    return {};
}

TDegerlemeToplamlari Toplamlar(const std::vector<TDegerlemeSatiri>& Satirlar) {
    TDegerlemeToplamlari t;
    for (const TDegerlemeSatiri& s : Satirlar) {
        t.Bakiye += s.Bakiye;
        t.BakiyeDoviz += s.BakiyeDoviz;
        t.Gelir += s.KurFarkiGeliri;
        t.Gider += s.KurFarkiGideri;
        ++t.Satir;
    }
    return t;
}

QString KayitKontrol(const TDegerlemeBasligi& Baslik, const std::vector<TDegerlemeSatiri>& Satirlar) {
    const QString h = HesaplamaKontrol(Baslik);
    if (!h.isEmpty()) return h;
    if (Baslik.GiderKodu.trimmed().isEmpty()) return QStringLiteral("Kur Farkı Gider Hesabı");
    if (Baslik.GelirKodu.trimmed().isEmpty()) return QStringLiteral("Kur Farkı Gelir Hesabı");
    const TDegerlemeToplamlari t = Toplamlar(Satirlar);
    // Gains and expenses are added, not netted, so a gain of 250 and an expense of 250 still make
    // a document. Only a valuation without any difference is turned down, and with a full message
    // instead of a field name.
    if (t.Gelir + t.Gider <= Currency()) return BosKayitMesaji;
    return {};
}

// Expects balances as debit minus credit, so a negative one is a credit balance. Both are rounded
// in place first, which makes the difference match the figures the row shows.
void FarkHesapla(TDegerlemeSatiri& Satir, double Kur) {
    const Currency l = TutarYuvarlaCurrency(Satir.Bakiye);
    const Currency d = TutarYuvarlaCurrency(Satir.BakiyeDoviz);
    Satir.Bakiye = l;
    Satir.BakiyeDoviz = d;
    // The rate has up to 8 decimals: the product is taken exactly enough and rounded once.
    const Currency v = TutarYuvarlaCurrency(Extended(d.raw()) / Extended(10000) * Extended(Kur));
    // At most one side is set. A debit balance of 100 at 32.5 is worth 3250; carried at 3000 it
    // gives a gain of 250. The same figures as a credit balance compare -3250 with -3000 and give
    // an expense of 250.
    Satir.KurFarkiGeliri = v > l ? v - l : Currency();
    Satir.KurFarkiGideri = v < l ? l - v : Currency();
}

std::vector<TDegerlemeSatiri> KurFarkiHesapla(fb::Database& Db, const TDegerlemeBasligi& Baslik) {
    std::vector<TDegerlemeSatiri> satirlar;
    TOkuma o(Db);
    fb::Statement q(&Db, &o.Tr);
    // Takes the accounts' own rows (TABLO_KODU 1) up to and including the valuation date, leaving
    // out rows with an ENTEGRE_ID above 0. The join limits them to accounts whose card has the
    // chosen currency.
    q.SetSQL(QStringLiteral("SELECT I.CARI_KOD, SUM(COALESCE(I.BORC, 0)) - SUM(COALESCE(I.ALACAK, 0)), "
                            "SUM(COALESCE(I.DOVIZLI_BORC, 0)) - SUM(COALESCE(I.DOVIZLI_ALACAK, 0)) "
                            "FROM ISLEMLER I JOIN CARI C ON C.KODU = I.CARI_KOD "
                            "WHERE I.TABLO_KODU = 1 AND C.DOVIZ_CINSI = :DOVIZ AND I.TARIH <= :TARIH "
                            "AND (I.ENTEGRE_ID <= 0 OR I.ENTEGRE_ID IS NULL) AND I.ISLEM_KODU <> :SILINDI "
                            "AND I.ISLEM_ID <> :KENDISI GROUP BY I.CARI_KOD ORDER BY I.CARI_KOD"));
    q.ParamByName(QStringLiteral("DOVIZ"))->SetAsInteger(Baslik.DovizCinsi);
    q.ParamByName(QStringLiteral("TARIH"))->SetAsDate(Baslik.Tarih);
    q.ParamByName(QStringLiteral("SILINDI"))->SetAsInteger(ikSilindi);
    // A stored valuation must not see its own rows. With 3000 carried and its own gain of 250
    // included, the balance would already be 3250 and the recalculated difference 0. A new
    // valuation passes -1.
    q.ParamByName(QStringLiteral("KENDISI"))->SetAsInteger(Baslik.IslemID > 0 ? Baslik.IslemID : -1);
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        TDegerlemeSatiri s;
        s.CariKodu = Metin(q.Fields(0));
        s.Bakiye = Para(q.Fields(1));
        s.BakiyeDoviz = Para(q.Fields(2));
        FarkHesapla(s, Baslik.DovizKuru);
        // Accounts without a difference are kept in the list too; DegerlemeKaydet passes over
        // them.
        satirlar.push_back(s);
    }
    q.Close();
    // Names are read after the balance cursor is closed, in the same transaction. The result can
    // be ignored because the join returned only accounts that have a card.
    for (TDegerlemeSatiri& s : satirlar)
        CariOku(Db, o.Tr, s.CariKodu, s.CariAdi, s.ParaBirimi);
    return satirlar;
}

int DegerlemeKaydet(fb::Database& Db, OrtakIslemler::TBelgeZinciri& Zincir, TDegerlemeBasligi& Baslik,
                    const std::vector<TDegerlemeSatiri>& Satirlar) {
    using namespace OrtakIslemler;
    (void)Db;
    TBelgeKaydi b;
    IslemListesiKaydiTemizle(b.Baslik);
    // An IslemID above 0 saves over that document, -1 stands for a new one.
    b.Baslik.ISLEM_ID = Baslik.IslemID > 0 ? Baslik.IslemID : -1;
    b.Baslik.ISLEM_KODU = ikCariDegerleme;
    b.Baslik.TARIH = DateTimeUtils::DateOf(Baslik.Tarih);
    b.Baslik.BELGE_NO = Baslik.BelgeNo;
    b.Baslik.ACIKLAMA = Baslik.Aciklama;
    const TDegerlemeToplamlari t = Toplamlar(Satirlar);
    b.Baslik.TUTAR = t.Gelir + t.Gider;
    b.Baslik.DOVIZ_KURU = Baslik.DovizKuru;
    b.Baslik.DOVIZ_CINSI = Baslik.DovizCinsi;
    b.Baslik.GELIR_GIDER_KOD = Baslik.GiderKodu;
    b.Baslik.GELIR_KOD = Baslik.GelirKodu;
    b.Baslik.ENTEGRE_EDILSIN = Baslik.Entegre ? QStringLiteral("E") : QStringLiteral("H");
    TIslemKaydi r;
    IslemKaydiTemizle(r);
    r.ISLEM_KODU = ikCariDegerleme;
    r.TARIH = b.Baslik.TARIH;
    r.BELGE_NO = b.Baslik.BELGE_NO;
    r.ACIKLAMA = b.Baslik.ACIKLAMA;
    r.ENTEGRE_EDILSIN = b.Baslik.ENTEGRE_EDILSIN;
    // Counter rows are gathered apart so that the document holds all account rows first and then
    // the counter rows in the same order.
    std::vector<TIslemKaydi> karsi;
    for (const TDegerlemeSatiri& s : Satirlar) {
        const Currency gelir = TutarYuvarlaCurrency(s.KurFarkiGeliri);
        const Currency gider = TutarYuvarlaCurrency(s.KurFarkiGideri);
        if (gelir <= Currency() && gider <= Currency()) continue;
        // A gain debits the account and an expense credits it. Only local amounts are set, since a
        // valuation leaves the balance in the account's currency as it is.
        TIslemKaydi c = r;
        c.CARI_KOD = s.CariKodu;
        c.TABLO_KODU = 1;
        c.BORC = gelir;
        c.ALACAK = gider;
        b.Satirlar.push_back(c);
        // Mirrors the account row with the sides exchanged: a gain of 250 becomes a credit of 250
        // with TABLO_KODU 7 and the income code, an expense a debit with 6 and the expense code.
        // It also bears the account's code, so TABLO_KODU alone tells the two rows apart.
        TIslemKaydi k = r;
        k.CARI_KOD = s.CariKodu;
        k.TABLO_KODU = gider > Currency() ? 6 : 7;
        k.GELIR_KOD = gelir > Currency() ? Baslik.GelirKodu : QString();
        k.GELIR_GIDER_KOD = gider > Currency() ? Baslik.GiderKodu : QString();
        k.ALACAK = gelir;
        k.BORC = gider;
        karsi.push_back(k);
    }
    b.Satirlar.insert(b.Satirlar.end(), karsi.begin(), karsi.end());
    b.LogAciklama = LogAciklamasi(Baslik);
    // The id goes back into the caller's header so that the next save updates this document. If
    // the save throws, the header keeps its former id.
    Baslik.IslemID = Zincir.BelgeKaydet(b);
    return Baslik.IslemID;
}

QString LogAciklamasi(const TDegerlemeBasligi& Baslik) {
    return DovizKoduMetni(Baslik.DovizCinsi) + QLatin1Char(' ') + Baslik.Aciklama;
}

bool DegerlemeSil(OrtakIslemler::TBelgeZinciri& Zincir, const TDegerlemeBasligi& Baslik) {
    // A valuation that was never stored returns false without calling the chain.
    return Baslik.IslemID > 0 && Zincir.BelgeyiSil(Baslik.IslemID, LogAciklamasi(Baslik));
}

bool DegerlemeYukle(fb::Database& Db, int IslemID, TDegerlemeBasligi& Baslik,
                    std::vector<TDegerlemeSatiri>& Satirlar, QStringList* Bulunamayanlar) {
    using namespace OrtakIslemler;
    // The rows are cleared even when the document is not found, while the header is replaced only
    // after a successful load.
    Satirlar.clear();
    TIslemListesiKaydi h;
    std::vector<TIslemKaydi> rows;
    TOkuma o(Db);
    const bool var = BelgeyiYukle(Db, IslemID, h, rows, &o.Tr) && h.ISLEM_ID == IslemID;
    if (var) {
        Baslik = {};
        Baslik.IslemID = IslemID;
        Baslik.Tarih = h.TARIH;
        Baslik.BelgeNo = h.BELGE_NO;
        Baslik.Aciklama = h.ACIKLAMA;
        Baslik.DovizCinsi = h.DOVIZ_CINSI;
        Baslik.DovizKuru = h.DOVIZ_KURU;
        // Everything except H counts as integrated, an empty field included.
        Baslik.Entegre = h.ENTEGRE_EDILSIN.trimmed().toUpper() != QLatin1String("H");
        Baslik.GiderKodu = h.GELIR_GIDER_KOD;
        Baslik.GelirKodu = h.GELIR_KOD;
        for (const TIslemKaydi& r : rows) {
            // Counter rows repeat the same amounts and would double every account. The balances
            // are not restored, so Bakiye and BakiyeDoviz stay zero until a new calculation.
            if (r.TABLO_KODU != 1) continue;
            TDegerlemeSatiri s;
            s.CariKodu = r.CARI_KOD;
            s.KurFarkiGeliri = r.BORC;
            s.KurFarkiGideri = r.ALACAK;
            // A row whose account is gone is kept and flagged, so the totals still agree with the
            // stored document. Its code is added to the optional list, which is not cleared first.
            if (!CariOku(Db, o.Tr, r.CARI_KOD, s.CariAdi, s.ParaBirimi)) {
                s.HesapBulunamadi = true;
                if (Bulunamayanlar) *Bulunamayanlar << r.CARI_KOD;
            }
            Satirlar.push_back(s);
        }
    }
    return var;
}

void YazdirmaKaydiYaz(fb::Database& Db, const TDegerlemeBasligi& Baslik,
                      const std::vector<TDegerlemeSatiri>& Satirlar) {
    // The log entry refers to a document id, so printing an unsaved valuation leaves no entry.
    if (Baslik.IslemID < 1) return;
    const TDegerlemeToplamlari t = Toplamlar(Satirlar);
    OrtakIslemler::LogYaz(Db, OrtakIslemler::ltYazdirildi, ikCariDegerleme, LogAciklamasi(Baslik),
                          Baslik.IslemID, Baslik.Tarih, Baslik.BelgeNo, t.Gelir + t.Gider);
}

// An empty date prints as empty text, and the rate is printed as the caller formatted it.
QMap<QString, Variant> RaporDegiskenleri(const TDegerlemeBasligi& Baslik, const QString& KurMetni) {
    QMap<QString, Variant> v;
    v.insert(QStringLiteral("RaporAdi"), Variant(QStringLiteral("CARİ DÖVİZ DEĞERLEME")));
    v.insert(QStringLiteral("DegerlemeTarihi"),
             Variant(Baslik.Tarih.isEmpty() ? QString() : SysUtils::DateToStr(Baslik.Tarih)));
    v.insert(QStringLiteral("DegerlemeKuru"), Variant(KurMetni));
    v.insert(QStringLiteral("DegerlemeDovizCinsi"), Variant(DovizKoduMetni(Baslik.DovizCinsi)));
    return v;
}

} // namespace CariDegerleme
