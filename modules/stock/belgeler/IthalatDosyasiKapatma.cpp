/*
 * Closes an import file with a journal voucher and undoes such a closing. DosyaHareketleri gives
 * the caller the file's lines, MaliyetleriDagit works out the extra costs in memory, and
 * DosyaKapat stores the shares it is handed without working them out again, so the three are
 * called in that order. DosyaKapat reads the lines afresh under the lock, so the voucher follows
 * the database and not the caller's earlier list. One id ties the voucher's header, its rows and
 * the file's KAPAMA_ID together, and KapatmaKaydiniSil finds the voucher through that field.
 */
#include "modules/stock/belgeler/IthalatDosyasiKapatma.h"

#include "core/schema/SayacServisi.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/IlkSatir.h"
#include "modules/common/SorguKapsami.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "modules/ledger/HesapKodlari.h"
#include "modules/ledger/HesapKoduSablonlari.h"
#include "modules/stock/belgeler/KartSatirlari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QHash>
#include <cmath>
#include <map>
#include <memory>

namespace IthalatDosyasiKapatma {

using namespace HesapKoduSablonlari;

namespace {

// The movement code HareketleriOku filters out, so lines that bear it reach neither the caller's
// list nor the voucher.
constexpr int ikSilindi = 66;
// Texts are cut to these lengths before they are bound, because Firebird raises an error for a
// string longer than its column instead of shortening it.
constexpr int AciklamaGenisligi = 73, BelgeNoGenisligi = 16, TCKimlikGenisligi = 11;

using AlanOkuma::KirpikMetin;
using AlanOkuma::Ondalik;
using AlanOkuma::Para;
using AlanOkuma::Tamsayi;

// A template as the settings give it, its built-in default while none are loaded.
QString SablonMetni(THesapKoduSablonu S) {
    // A template of blanks alone counts as not set. The test trims, but a template that is set is
    // returned with its blanks as they are.
    const QString s = Sablon(S);
    return s.trimmed().isEmpty() ? QString::fromUtf8(SablonTanimi(S).Varsayilan) : s;
}

// Runs in the caller's transaction, so DosyaKapat sees the lines under its own lock while
// DosyaHareketleri uses a short read. The left joins keep a line whose stock or expense card is
// missing, with an empty name. They count on a code naming at most one card, since a second match
// would return the line, and so its amount, twice. ORDER BY I.ID matters to the voucher, which
// takes its document number from the last line.
std::vector<TDosyaHareketi> HareketleriOku(fb::Database& Db, fb::Transaction& Tr, const QString& DosyaNo) {
    fb::Statement q(&Db, &Tr);
    q.SetSQL(QStringLiteral(
        "SELECT I.ID, I.TABLO_KODU, I.BELGE_NO, I.STOK_KOD, I.GELIR_GIDER_KOD, I.CARI_KOD, I.GIREN_MIKTAR, "
        "I.BORC, I.DOVIZLI_BORC, I.ISLEM_ID, I.ISLEMLISTE_ID, I.ISLEM_KODU, I.ORJINAL_DOVIZ, I.DOVIZ_CINSI, "
        "I.BIRIM_FIYAT, I.BIRIM_FIYAT_DOVIZ, I.DOVIZ_KURU, I.GENEL_TOPLAM, I.DOVIZ_GENEL_TOPLAM, S.STOK_ADI, "
        "G.ADI FROM ISLEMLER I LEFT JOIN STOK S ON S.STOK_KODU = I.STOK_KOD LEFT JOIN GIDER G ON G.KOD = "
        "I.GELIR_GIDER_KOD WHERE (I.TABLO_KODU = 3 OR I.TABLO_KODU = 6) AND I.ITHALATDOSYA = :NO AND "
        "I.ISLEM_KODU <> :SILINDI ORDER BY I.ID"));
    q.ParamByName(QStringLiteral("NO"))->SetAsString(DosyaNo);
    q.ParamByName(QStringLiteral("SILINDI"))->SetAsInteger(ikSilindi);
    std::vector<TDosyaHareketi> r;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        TDosyaHareketi h;
        // The fields are read by position, 0 to 20 in the order of the SELECT, so a column added
        // in the middle shifts every number after it.
        h.ID = q.Fields(0)->AsInteger();
        h.TabloKodu = q.Fields(1)->AsInteger();
        h.BelgeNo = KirpikMetin(q.Fields(2));
        h.StokKodu = KirpikMetin(q.Fields(3));
        h.GiderKodu = KirpikMetin(q.Fields(4));
        h.CariKodu = KirpikMetin(q.Fields(5));
        h.Miktar = Ondalik(q.Fields(6));
        h.Borc = Para(q.Fields(7));
        h.DovizliBorc = Para(q.Fields(8));
        h.IslemID = Tamsayi(q.Fields(9));
        h.IslemListeID = Tamsayi(q.Fields(10));
        h.IslemKodu = Tamsayi(q.Fields(11));
        h.OrjinalDoviz = Tamsayi(q.Fields(12));
        h.DovizCinsi = Tamsayi(q.Fields(13));
        h.BirimFiyat = Ondalik(q.Fields(14));
        h.BirimFiyatDoviz = Ondalik(q.Fields(15));
        h.DovizKuru = Ondalik(q.Fields(16));
        h.GenelToplam = Para(q.Fields(17));
        h.DovizGenelToplam = Para(q.Fields(18));
        h.StokAdi = KirpikMetin(q.Fields(19));
        h.GiderAdi = KirpikMetin(q.Fields(20));
        r.push_back(h);
    }
    q.Close();
    return r;
}

using TKartlar = StokBelgeKartlari::TKartSatirlari;

// The debit and credit account of one line. Borc and Alacak repeat the account codes of the two
// definitions, which are kept whole because the chart check also needs the account's name and its
// parent's name.
struct TKodlar {
    QString Borc, Alacak, TcKimlik;
    THesapPlaniKodTanimi BorcTanimi, AlacakTanimi;
};

// Picks the accounts by the kind of line: the debit comes from the stock or expense card, the
// credit from the account card in CARI with the import code of the stock or expense card. A card
// that is not found gives empty texts, never a shorter list, so the indexes below stay valid and a
// missing rate reads as 0. The last argument of each Oku call must equal the number of columns its
// SELECT names.
TKodlar SatirHesapKodlari(TKartlar& Kartlar, const TDosyaHareketi& h) {
    const QStringList cari = Kartlar.Oku(
        QStringLiteral("CARI"),
        QStringLiteral("SELECT GRUP_KODU, UNVANI, VERGI_NO_TCNO FROM CARI WHERE KODU = :KOD"), h.CariKodu, 3);
    TKodlar k;
    k.TcKimlik = cari[2];
    if (h.TabloKodu == 3) {
        const QStringList s =
            Kartlar.Oku(QStringLiteral("STOK"),
                        QStringLiteral("SELECT GRUP_KODU, STOK_ADI, SATISKDVORAN, ALISKDVORAN, "
                                       "MUHASEBE_KODU, MUHASEBE_ITHALAT FROM STOK WHERE "
                                       "STOK_KODU = :KOD"),
                        h.StokKodu, 6);
        k.BorcTanimi = HesapKoduSablonuCoz(s[0], QString(), h.StokKodu, s[1], s[2].toDouble(),
                                           s[3].toDouble(), QString(), s[4], SablonMetni(HK_STOK_ALIS));
        k.AlacakTanimi = CariHesapKoduSablonuCoz(cari[0], QString(), h.CariKodu, cari[1], cari[2], s[5],
                                                 SablonMetni(HK_STOK_ALIS_ITHALAT));
    } else {
        // Everything other than row code 3 is treated as an expense, which holds because
        // HareketleriOku returns codes 3 and 6 only.
        const QStringList g =
            Kartlar.Oku(QStringLiteral("GIDER"),
                        QStringLiteral("SELECT GRUP_KODU, ADI, KDV_ORAN, MUHASEBE_ITHALAT_KAP, "
                                       "MUHASEBE_ITHALAT FROM GIDER WHERE KOD = :KOD"),
                        h.GiderKodu, 5);
        k.BorcTanimi = GiderHesapKoduSablonuCoz(g[0], QString(), h.GiderKodu, g[1], g[2].toDouble(), g[3],
                                                SablonMetni(HK_GIDER_ITHALAT_KAPATMA));
        k.AlacakTanimi = CariHesapKoduSablonuCoz(cari[0], QString(), h.CariKodu, cari[1], cari[2], g[4],
                                                 SablonMetni(HK_GIDER_ITHALAT));
    }
    k.Borc = k.BorcTanimi.HesapKodu;
    k.Alacak = k.AlacakTanimi.HesapKodu;
    return k;
}

// For statements that run once. Param is called after SetSQL because the parameters exist only
// once the text is set; the loops in DosyaKapat keep their own statement instead, so that the same
// text serves all rows.
void Komut(fb::Database& Db, fb::Transaction& Tr, const QString& Sql,
           const std::function<void(fb::Statement&)>& Param) {
    fb::Statement q(&Db, &Tr);
    q.SetSQL(Sql);
    Param(q);
    q.ExecQuery();
    q.Close();
}

// The file's row, locked for this transaction: its id, state and closing voucher; id 0 when none.
struct TDosya {
    int ID = 0;
    QString Durum;
    int KapamaID = 0;
};
// WITH LOCK makes Firebird hold the row until the transaction ends, so a second close or undo of
// the same file has to wait here or fail. It must therefore stay the first step of both writers,
// before anything is decided from the file's state.
TDosya DosyaKilitle(fb::Database& Db, fb::Transaction& Tr, const QString& DosyaNo) {
    fb::Statement q(&Db, &Tr);
    q.SetSQL(
        QStringLiteral("SELECT ID, DURUM, KAPAMA_ID FROM ITHALAT_IHRACAT WHERE DOSYA_NO = :NO AND TIP = 0 "
                       "WITH LOCK"));
    q.ParamByName(QStringLiteral("NO"))->SetAsString(DosyaNo);
    q.ExecQuery();
    TDosya d;
    if (!q.Eof()) {
        d.ID = q.Fields(0)->AsInteger();
        d.Durum = KirpikMetin(q.Fields(1));
        d.KapamaID = Tamsayi(q.Fields(2));
    }
    q.Close();
    return d;
}

// The file's state as committed.
bool DosyaKapaliMi(fb::Database& Db, const QString& DosyaNo) {
    // Starts as true, so a file whose row is gone counts as closed, in line with DosyaKapat, which
    // refuses both cases with the same error.
    bool kapali = true;
    OrtakIslemler::IlkSatiriOku(
        Db, QStringLiteral("SELECT DURUM FROM ITHALAT_IHRACAT WHERE DOSYA_NO = :NO AND TIP = 0"),
        [&](fb::Statement& q) { q.ParamByName(QStringLiteral("NO"))->SetAsString(DosyaNo); },
        [&](fb::Statement& q) { kapali = KirpikMetin(q.Fields(0)) == QLatin1String("F"); });
    return kapali;
}

} // namespace

// The rows are copied into the vector, so they remain valid after the read transaction ends with
// this function.
std::vector<TDosyaHareketi> DosyaHareketleri(fb::Database& Db, const QString& DosyaNo) {
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    return HareketleriOku(Db, o.Tr, DosyaNo);
}

// Sums the costs and the chosen basis first, then gives each product the cost times its rounded
// part of the basis. Costs of 100 over three products of quantity 1 give the part 0.3333, so the
// first two get 33.33 each and the last gets 100 - 66.66 = 33.34. Without products nothing is
// changed.
void MaliyetleriDagit(const std::vector<TDosyaHareketi>& Masraflar, std::vector<TAnaUrun>& AnaUrunler,
                      TDagitimTuru Tur) {
    Currency t, td, a;
    double q = 0;
    for (const TDosyaHareketi& m : Masraflar) {
        t += m.Borc;
        td += m.DovizliBorc;
    }
    for (const TAnaUrun& u : AnaUrunler) {
        a += u.Tutar;
        q += u.Miktar;
    }
    const auto dort = [](double x) { return std::round(x * 10000.0) / 10000.0; };
    // Quantities are binary doubles whose sum can carry a tiny error, so it is rounded to four
    // places: 0.1 + 0.2 becomes 0.3 again. Amounts are summed as Currency and need no such step.
    double bolen = Tur == dtMiktaraGore ? dort(q) : a.toDouble();
    // A basis that adds up to zero is divided by 1, which keeps the division defined.
    if (bolen == 0) bolen = 1;
    Currency dagitilan, dagitilanDoviz;
    for (size_t i = 0; i < AnaUrunler.size(); ++i) {
        TAnaUrun& u = AnaUrunler[i];
        // A single product does not take the remainder but goes through the division below, where
        // an amount of 250 over a total of 250 gives the part 1 and so the whole cost.
        if (i + 1 == AnaUrunler.size() && AnaUrunler.size() > 1) {
            // The last takes what the rounded shares leave.
            u.IlaveMaliyet = t - dagitilan;
            u.IlaveMaliyetDoviz = td - dagitilanDoviz;
            break;
        }
        const double pay = dort((Tur == dtMiktaraGore ? u.Miktar : u.Tutar.toDouble()) / bolen);
        // Local and foreign costs use the same part, but each is rounded and totalled by itself,
        // since each needs its own remainder for the last product.
        u.IlaveMaliyet = Currency::fromDouble(t.toDouble() * pay);
        u.IlaveMaliyetDoviz = Currency::fromDouble(td.toDouble() * pay);
        dagitilan += u.IlaveMaliyet;
        dagitilanDoviz += u.IlaveMaliyetDoviz;
    }
}

int DosyaKapat(fb::Database& Db, SayacServisi::TSayacServisi& Sayac, const TKapatmaIstegi& Istek) {
    // The id is taken before the write transaction opens, so the file's row is not yet locked
    // while the counter is asked; a close that is refused afterwards has taken its id all the
    // same.
    const int kapamaID = Sayac.Yeni_Islem_ID();
    try {
        // Rolled back, when the closing fails, before its error is looked at.
        OrtakIslemler::TSorguKapsami::TYazma yazma(
            Db, OrtakIslemler::KayitIslemiParametreleri(Istek.BeklemeSuresiMs));
        const TDosya dosya = DosyaKilitle(Db, yazma.Tr, Istek.DosyaNo);
        // A missing row and a closed file are refused alike. The test counts only because it comes
        // after the lock: the state cannot change between here and the commit.
        if (dosya.ID == 0 || dosya.Durum == QLatin1String("F")) throw EDosyaKapali(DosyaKapali);
        const std::vector<TDosyaHareketi> hareketler = HareketleriOku(Db, yazma.Tr, Istek.DosyaNo);
        // Must come before the document number is taken, because back() on an empty vector is
        // undefined.
        if (hareketler.empty()) throw EDosyaKapali(HareketYok);
        // The number stands first, so a cut takes the end of the phrase. The phrase has 31
        // characters, so a file number of up to 42 leaves the text whole.
        const QString aciklama =
            (Istek.DosyaNo + QStringLiteral(" Nolu İthalat Dosya Kapatılması")).left(AciklamaGenisligi);
        // The voucher's document number is the last row's, as the rows are read.
        const QString belgeNo = hareketler.back().BelgeNo.left(BelgeNoGenisligi);
        TKartlar kartlar(Db, yazma.Tr);
        // An account the chart lacks is added with the voucher, as every voucher build does.
        HesapKodlari::THesapPlani plan(Db, yazma.Tr);
        // Runs parallel to hareketler: kodlar[i] holds the accounts of hareketler[i], and the
        // guard and the inserts below both rely on that index.
        std::vector<TKodlar> kodlar;
        Currency toplam;
        for (const TDosyaHareketi& h : hareketler) {
            kodlar.push_back(SatirHesapKodlari(kartlar, h));
            for (const THesapPlaniKodTanimi* t : {&kodlar.back().BorcTanimi, &kodlar.back().AlacakTanimi})
                if (!t->HesapKodu.trimmed().isEmpty())
                    plan.KontrolEt(t->HesapKodu, t->HesapAdi, true, t->UstHesapAdi);
            // The voucher total adds up one side only: lines of 100 and 50 give 150, the sum of
            // the debits and equally of the credits.
            toplam += h.Borc;
        }
        {
            // The guard of every voucher the program writes: each amount on an account of the chart.
            Kitaplik::TYevmiyeMaddesi madde;
            for (size_t i = 0; i < hareketler.size(); ++i) {
                // Lines without an amount are left out of the guard, though the insert loop below
                // still writes their two rows.
                if (hareketler[i].Borc == Currency()) continue;
                Kitaplik::TYevmiyeSatiri& b = madde.Add();
                b.MuhasebeKodu = kodlar[i].Borc;
                b.Aciklama = aciklama;
                b.Borc = hareketler[i].Borc;
                Kitaplik::TYevmiyeSatiri& a = madde.Add();
                a.MuhasebeKodu = kodlar[i].Alacak;
                a.Aciklama = aciklama;
                a.Alacak = hareketler[i].Borc;
            }
            // Runs after the loop that adds missing accounts to the chart, so new accounts are
            // already known, and before the voucher's first row is written.
            BelgeEntegrasyonu::YevmiyeDengesiniDenetle(madde, plan);
        }
        Komut(Db, yazma.Tr,
              QStringLiteral(
                  "INSERT INTO MUHFISLISTE (TARIH, ISLEM_ID, ACIKLAMA, FIS_TOPLAMI, ISLEM_TURU, BELGE_NO, "
                  "KULLANICI_ONAYI, ENTEGRE_EDILDI, DEGISTI) VALUES (:TARIH, :ISLEM_ID, :ACIKLAMA, "
                  ":FIS_TOPLAMI, :ISLEM_TURU, :BELGE_NO, 'T', 'F', 'F')"),
              [&](fb::Statement& q) {
                  q.ParamByName(QStringLiteral("TARIH"))->SetAsDate(Istek.Tarih);
                  q.ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(kapamaID);
                  q.ParamByName(QStringLiteral("ACIKLAMA"))->SetAsString(aciklama);
                  q.ParamByName(QStringLiteral("FIS_TOPLAMI"))->SetAsCurrency(toplam);
                  q.ParamByName(QStringLiteral("ISLEM_TURU"))->SetAsInteger(ikIthalatDosyaKapatma);
                  q.ParamByName(QStringLiteral("BELGE_NO"))->SetAsString(belgeNo);
              });
        {
            // Each row one debit and one credit of its amount: the voucher balances by construction.
            fb::Statement q(&Db, &yazma.Tr);
            q.SetSQL(
                QStringLiteral("INSERT INTO MUHFISI (ISLEM_ID, ISLEM_TURU, TARIH, TCKIMLIK, BELGE_NO, "
                               "HESAP_KODU, ACIKLAMA, BORC, ALACAK) VALUES (:ISLEM_ID, :ISLEM_TURU, :TARIH, "
                               ":TCKIMLIK, :BELGE_NO, :HESAP_KODU, :ACIKLAMA, :BORC, :ALACAK)"));
            // All debit rows go in first, then all credit rows, so lines of 100 and 50 are stored
            // as debits 100 and 50 followed by credits 100 and 50. Both passes bind every
            // parameter again, with zero on the side that does not apply.
            for (int taraf = 0; taraf < 2; ++taraf)
                for (size_t i = 0; i < hareketler.size(); ++i) {
                    q.ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(kapamaID);
                    q.ParamByName(QStringLiteral("ISLEM_TURU"))->SetAsInteger(ikIthalatDosyaKapatma);
                    q.ParamByName(QStringLiteral("TARIH"))->SetAsDate(Istek.Tarih);
                    q.ParamByName(QStringLiteral("TCKIMLIK"))
                        ->SetAsString(kodlar[i].TcKimlik.left(TCKimlikGenisligi));
                    q.ParamByName(QStringLiteral("BELGE_NO"))->SetAsString(belgeNo);
                    q.ParamByName(QStringLiteral("HESAP_KODU"))
                        ->SetAsString(taraf == 0 ? kodlar[i].Borc : kodlar[i].Alacak);
                    q.ParamByName(QStringLiteral("ACIKLAMA"))->SetAsString(aciklama);
                    q.ParamByName(QStringLiteral("BORC"))
                        ->SetAsCurrency(taraf == 0 ? hareketler[i].Borc : Currency());
                    q.ParamByName(QStringLiteral("ALACAK"))
                        ->SetAsCurrency(taraf == 1 ? hareketler[i].Borc : Currency());
                    q.ExecQuery();
                }
            q.Close();
        }
        if (Istek.Ortasinda) Istek.Ortasinda(yazma.Tr);
        // DURUM 'F' is what makes the next DosyaKapat refuse the file, and KAPAMA_ID is what the
        // undo needs to find the voucher.
        Komut(Db, yazma.Tr,
              QStringLiteral(
                  "UPDATE ITHALAT_IHRACAT SET TARIH_KAPANIS = :TARIH, KAPAMA_ID = :KAPAMA_ID, DURUM = 'F' "
                  "WHERE ID = :ID"),
              [&](fb::Statement& q) {
                  q.ParamByName(QStringLiteral("TARIH"))->SetAsDate(Istek.Tarih);
                  q.ParamByName(QStringLiteral("KAPAMA_ID"))->SetAsInteger(kapamaID);
                  q.ParamByName(QStringLiteral("ID"))->SetAsInteger(dosya.ID);
              });
        {
            fb::Statement q(&Db, &yazma.Tr);
            // Only the file's own lines: ids of another file's lines change nothing.
            q.SetSQL(QStringLiteral(
                "UPDATE ISLEMLER SET HESAPLANSIN = 'F' WHERE ID = :ID AND ITHALATDOSYA = :NO"));
            // These marks come before the main products, so an id that stands in both lists ends
            // up in costing, with its extra cost. Lines in neither list keep the mark they have.
            for (int id : Istek.Masraflar) {
                q.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
                q.ParamByName(QStringLiteral("NO"))->SetAsString(Istek.DosyaNo);
                q.ExecQuery();
            }
            q.Close();
            q.SetSQL(
                QStringLiteral("UPDATE ISLEMLER SET BORC_ILAVE = :B, DOVIZLI_BORC_ILAVE = :D, HESAPLANSIN = "
                               "'T' WHERE ID = :ID AND ITHALATDOSYA = :NO"));
            // The shares are stored as handed over; a product on which MaliyetleriDagit has not
            // run gets an extra cost of zero.
            for (const TAnaUrun& u : Istek.AnaUrunler) {
                q.ParamByName(QStringLiteral("NO"))->SetAsString(Istek.DosyaNo);
                q.ParamByName(QStringLiteral("B"))->SetAsCurrency(u.IlaveMaliyet);
                q.ParamByName(QStringLiteral("D"))->SetAsCurrency(u.IlaveMaliyetDoviz);
                q.ParamByName(QStringLiteral("ID"))->SetAsInteger(u.ID);
                q.ExecQuery();
            }
            q.Close();
        }
        // The commit stands inside the try, so a conflict that shows only at this point is turned
        // into the same messages as one met at the lock.
        yazma.Onayla();
    } catch (const fb::FbError& e) {
        // Another workstation holds the file's row: closed by it meanwhile, or still being closed.
        if (e.HasCode(fb::gds::LockTimeout) || e.HasCode(fb::gds::LockConflict) ||
            e.HasCode(fb::gds::UpdateConflict) || e.HasCode(fb::gds::Deadlock)) {
            // Read outside the failed transaction, so it shows what the other workstation has
            // committed: closed means its close went through, open means it still holds the row.
            if (DosyaKapaliMi(Db, Istek.DosyaNo)) throw EDosyaKapali(DosyaKapali);
            throw OrtakIslemler::EBelgeMesgul(OrtakIslemler::BelgeMesgulMesaji());
        }
        // Database errors other than the four lock codes go on to the caller unchanged.
        throw;
    }
    return kapamaID;
}

// Works also on a file that is not closed: no voucher is removed and the result is false, but the
// file is set open and its lines are reset all the same. Everything happens in one transaction, so
// the voucher cannot vanish while the extra costs remain.
bool KapatmaKaydiniSil(fb::Database& Db, const QString& DosyaNo) {
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db, OrtakIslemler::KayitIslemiParametreleri(30000));
    bool vardi = false;
    const TDosya dosya = DosyaKilitle(Db, yazma.Tr, DosyaNo);
    // Decided before the update below sets KAPAMA_ID back to 0, which is also the value that
    // stands for no voucher.
    vardi = dosya.KapamaID > 0;
    if (vardi) BelgeEntegrasyonu::BelgeEntegrasyonunuSil(Db, yazma.Tr, dosya.KapamaID);
    // Without a file row there is nothing to reopen, yet the lines that carry the number are still
    // reset below.
    if (dosya.ID > 0)
        Komut(Db, yazma.Tr,
              QStringLiteral(
                  "UPDATE ITHALAT_IHRACAT SET TARIH_KAPANIS = NULL, KAPAMA_ID = 0, DURUM = 'T' WHERE "
                  "ID = :ID"),
              [&](fb::Statement& q) { q.ParamByName(QStringLiteral("ID"))->SetAsInteger(dosya.ID); });
    // The lines back in costing, with no extra cost.
    Komut(
        Db, yazma.Tr,
        QStringLiteral("UPDATE ISLEMLER SET HESAPLANSIN = 'T', BORC_ILAVE = 0, DOVIZLI_BORC_ILAVE = 0 WHERE "
                       "(TABLO_KODU = 3 OR TABLO_KODU = 6) AND ITHALATDOSYA = :NO"),
        [&](fb::Statement& q) { q.ParamByName(QStringLiteral("NO"))->SetAsString(DosyaNo); });
    yazma.Onayla();
    return vardi;
}

} // namespace IthalatDosyasiKapatma
