/*
 * Carries out the account list's bulk jobs: deleting accounts, renumbering their codes and giving
 * accounts without a ledger code a new one. Each job runs as a single write transaction over the
 * whole selection, so an exception at any item undoes the earlier ones too. Accounts that do not
 * qualify are passed over without an error, and the return value tells what was really done. The
 * progress callback is optional and is called inside the open transaction, once per item, whether
 * or not the item was changed.
 */
#include "modules/accounts/CariListeIslemleri.h"

#include "core/lib/Donusumler.h"
#include "core/lib/DonusumlerAdres.h"
#include "core/lib/KitaplikMuhasebeKodu.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/LogYazici.h"
#include "modules/common/SorguKapsami.h"
#include "modules/documents/HesapPlaniEkleri.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <cmath>

namespace CariListeIslemleri {

using TOkuma = OrtakIslemler::TSorguKapsami::TOkuma;

namespace {

// Passed to the history rows of deleted accounts. The DOSYALAR entry of the code owner list
// repeats the number inside its condition text, so the two have to agree.
constexpr uint8_t ikCariKarti = 97;

// Runs Is inside one write transaction: committed at the end, rolled back on any error.
template <class F> auto TekIslemde(fb::Database& Db, F&& Is) {
    // The result is handed back only after Onayla, so a caller that receives a list or a count
    // knows the work behind it was committed.
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    auto r = Is(yazma.Tr);
    yazma.Onayla();
    return r;
}

// Answers whether the query returns any row. Sql must hold exactly one placeholder, and Deger is
// bound untrimmed, so the match is on the code as given.
bool VarMi(fb::Database& Db, fb::Transaction& Tr, const QString& Sql, const QString& Deger) {
    fb::Statement q(&Db, &Tr);
    q.SetSQL(Sql);
    q.Params(0)->SetAsString(Deger);
    q.ExecQuery();
    const bool r = !q.Eof();
    q.Close();
    return r;
}

bool HareketVar(fb::Database& Db, fb::Transaction& Tr, const QString& Kod) {
    return VarMi(Db, Tr, QStringLiteral("SELECT FIRST 1 1 FROM ISLEMLER WHERE CARI_KOD = ?"), Kod);
}
bool GorevVar(fb::Database& Db, fb::Transaction& Tr, const QString& Kod) {
    return VarMi(Db, Tr, QStringLiteral("SELECT FIRST 1 1 FROM PRJ_GOREVLER WHERE TALEP_EDEN = ?"), Kod);
}
bool CariVar(fb::Database& Db, fb::Transaction& Tr, const QString& Kod) {
    return VarMi(Db, Tr, QStringLiteral("SELECT FIRST 1 1 FROM CARI WHERE KODU = ?"), Kod);
}

// Gives a single check its own read transaction, which stays open until the answer has been worked
// out.
template <class F> bool Oku(fb::Database& Db, F&& Is) {
    TOkuma o(Db);
    return Is(o.Tr);
}

// The tables that hang on an account through a CARI_KODU column. The names are put into SQL text,
// so they must remain constants.
const char* const DetayTablolari[] = {"CARI_ADRES", "CARI_TEMINAT", "CARI_YETKILILER", "CARI_GORUSME",
                                      "CARI_BANKA"};

// Drops the last blank-separated part: "120 01 005" gives "120 01", then "120", then an empty
// text, which ends the climb in HesapPlaninaEkle. Repeated blanks collapse to one in the result.
QString UstKod(const QString& Kod) {
    QStringList p = Kod.split(u' ', Qt::SkipEmptyParts);
    if (p.size() < 2) return {};
    p.removeLast();
    return p.join(u' ');
}

// Adds a ledger account and whichever of its parents are not there. If the code itself exists
// nothing is done, and its parents are not looked at.
void HesapPlaninaEkle(fb::Database& Db, fb::Transaction& Tr, const QString& Kod, const QString& Adi) {
    const QString kod = Kod.trimmed();
    if (kod.isEmpty()) return;
    const QString var = QStringLiteral("SELECT FIRST 1 1 FROM HESAPPLANI WHERE KOD = ?");
    if (VarMi(Db, Tr, var, kod)) return;
    fb::Statement ekle(&Db, &Tr);
    ekle.SetSQL(QStringLiteral("INSERT INTO HESAPPLANI (KOD, ADI) VALUES (?, ?)"));
    // One prepared INSERT serves the account and its parents; the lengths are cut here so that
    // each caller gets the same limits.
    const auto yaz = [&](const QString& k, const QString& a) {
        ekle.Params(0)->SetAsString(k.left(20));
        ekle.Params(1)->SetAsString(a.left(73));
        ekle.ExecQuery();
    };
    yaz(kod, Adi);
    // Climbs until a parent is found and takes the levels above it as present. With only "120"
    // stored, "120 01 005" adds itself and "120 01", then stops at "120". Added parents get a
    // placeholder name, since only the lowest account's title is known.
    for (QString ust = UstKod(kod); !ust.isEmpty(); ust = UstKod(ust)) {
        if (VarMi(Db, Tr, var, ust)) break;
        yaz(ust, OrtakIslemler::TanimsizHesapMetni());
    }
}

} // namespace

// For callers without a transaction; the bulk delete uses the overload that takes one, so that its
// checks and deletes see the same data.
bool HareketVar(fb::Database& Db, const QString& Kod) {
    return Oku(Db, [&](fb::Transaction& tr) { return HareketVar(Db, tr, Kod); });
}

bool GorevVar(fb::Database& Db, const QString& Kod) {
    return Oku(Db, [&](fb::Transaction& tr) { return GorevVar(Db, tr, Kod); });
}

QString HareketVarMetni(const QString& Kod) {
    return u'"' + Kod +
           QStringLiteral("\" Kodlu Cari Hesap işlem görmüştür.\nÖncelikle bu Cariye ait Açılış "
                          "Kaydını ve işlemleri siliniz.");
}

QString SilmeSorusu(const QString& Kod, const QString& Unvan) {
    return Kod + QStringLiteral(" - ") + Unvan +
           QStringLiteral(" \nCari hesabı silinecektir. Onaylıyormusunuz. ?");
}

QString TopluSilmeSorusu(int Adet) {
    return QStringLiteral("Listeden Seçtiğiniz ") + QString::number(Adet) +
           QStringLiteral(" Adet Cari hesapbın işlem görmemiş olanları Silinecektir. Onaylıyormusunuz?");
}

// Returns the codes that were deleted; a selected account missing from the result had movements or
// tasks.
QStringList HesaplariSil(fb::Database& Db, const QList<TCariHesap>& Hesaplar, const TIlerleme& Ilerleme) {
    return TekIslemde(Db, [&](fb::Transaction& tr) {
        QStringList silinen;
        fb::Statement sil(&Db, &tr);
        for (int i = 0; i < Hesaplar.size(); ++i) {
            const TCariHesap& h = Hesaplar[i];
            // Tested for each account just before its delete and in the same transaction, so an
            // earlier answer from the list is not relied on.
            if (!HareketVar(Db, tr, h.Kodu) && !GorevVar(Db, tr, h.Kodu)) {
                // The one statement object is given new SQL for each table, so the text has to be
                // set again on every pass, this one included.
                sil.SetSQL(QStringLiteral("DELETE FROM CARI WHERE KODU = ?"));
                sil.Params(0)->SetAsString(h.Kodu);
                sil.ExecQuery();
                for (const char* t : DetayTablolari) {
                    sil.SetSQL(QStringLiteral("DELETE FROM %1 WHERE CARI_KODU = ?").arg(QLatin1String(t)));
                    sil.Params(0)->SetAsString(h.Kodu);
                    sil.ExecQuery();
                }
                // The history row keeps the title and the code, which can no longer be looked up
                // in CARI.
                OrtakIslemler::LogYaz(Db, tr, OrtakIslemler::ltSilindi, ikCariKarti, h.Unvani.left(100), 0,
                                      TDateTime(), h.Kodu, Currency());
                silinen << h.Kodu;
            }
            // Runs for skipped accounts as well, so the position reaches the end of the selection.
            if (Ilerleme) Ilerleme(i, h.Kodu);
        }
        return silinen;
    });
}

// Steps the previous code on by one and rebuilds it from its series and a zero-padded number. With
// series "C" and next number 7 the result is "C0007" when the user gave a starting code and
// "C000007" when not. The width is a minimum: 12345 keeps its five digits at width 4.
QString SiradakiKod(const QString& Onceki, bool BaslangicVar) {
    Donusumler::TBelgeNo no;
    Donusumler::BelgeNoAyristir(Donusumler::BelgeNoArttir(Onceki, 1), no);
    const int hane = BaslangicVar ? 4 : 6;
    return (no.Seri +
            QStringLiteral("%1").arg(qint64(std::llround(double(no.Sira))), hane, 10, QLatin1Char('0')))
        .trimmed();
}

// Lists the columns a renumbering rewrites; one left out would go on pointing to the old code. The
// third text limits the update where a column's rows are not all meant: MUTABAKAT rows change only
// with HESAP_TIPI = 0.
const std::vector<TKodSahibi>& KodSahipleri() {
    // clang-format off
    static const std::vector<TKodSahibi> s = {
        {"ISLEMLER", "CARI_KOD", ""},
        {"ISLEMLISTE", "CARI_KOD", ""},
        {"ISLEMLISTE", "KOD", ""},
        {"ISLEMLISTE", "TESLIMCARI_KOD", ""},
        {"KAMBIYO", "CARI_KOD", ""},
        {"KAMBIYO", "CIRO_KOD", ""},
        {"KAMBIYO", "IADE_KOD", ""},
        {"CARI", "KODU", ""},
        {"CARI", "ILISKILI_CARI_KODU", ""},
        {"PRJ_GOREVLER", "TALEP_EDEN", ""},
        {"CARI_ADRES", "CARI_KODU", ""},
        {"CARI_TEMINAT", "CARI_KODU", ""},
        {"CARI_YETKILILER", "CARI_KODU", ""},
        {"CARI_GORUSME", "CARI_KODU", ""},
        {"CARI_BANKA", "CARI_KODU", ""},
        {"MUTABAKAT", "KOD", "HESAP_TIPI = 0"},
        {"DOSYALAR", "KOD", "ISLEM_TURU = 97"},
        {"CARI_HUKUK_DOSYA", "CARI_KODU", ""},
        {"CARI_HUKUK_DOSYA", "AVUKATIMIZ_CARIKOD", ""},
        {"ITHALAT_IHRACAT", "CARI_KOD", ""},
        {"FINANSRAPORU", "CARI_KOD", ""},
        {"TS_URUN", "CARI_KOD", ""},
        {"TS_SERVIS", "CARI_KOD", ""},
        {"GNL_POSTA", "ILGILI_MUSTERI_KODU", ""},
    };
    // clang-format on
    return s;
}

// Gives the accounts consecutive codes in the order of Kodlar, so the caller's sort order decides
// who gets which number. The result has one record per input, at the same position.
std::vector<TKodDegisimi> HesapKodlariniYenidenOlustur(fb::Database& Db, const QStringList& Kodlar,
                                                       const QString& BaslangicKodu,
                                                       const TIlerleme& Ilerleme) {
    const bool baslangicVar = !BaslangicKodu.trimmed().isEmpty();
    return TekIslemde(Db, [&](fb::Transaction& tr) {
        std::vector<TKodDegisimi> r;
        std::vector<std::unique_ptr<fb::Statement>> guncelle;
        // The UPDATEs are set up once and rerun with new parameters for each account. They belong
        // to this function object, so they are gone before the commit.
        for (const TKodSahibi& s : KodSahipleri()) {
            auto q = std::make_unique<fb::Statement>(&Db, &tr);
            // An empty condition adds nothing. For DOSYALAR the text becomes UPDATE DOSYALAR SET
            // KOD = ? WHERE KOD = ? AND ISLEM_TURU = 97.
            q->SetSQL(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?%3")
                          .arg(QLatin1String(s.Tablo), QLatin1String(s.Kolon),
                               *s.Kosul ? QStringLiteral(" AND ") + QLatin1String(s.Kosul) : QString()));
            guncelle.push_back(std::move(q));
        }
        QString kod = BaslangicKodu.trimmed();
        for (int i = 0; i < Kodlar.size(); ++i) {
            TKodDegisimi d;
            d.EskiKod = Kodlar[i];
            // The starting code is itself stepped on before its first use. The step is taken from
            // the last code tried, not the last one given, so a taken code leaves the next account
            // with the following number.
            kod = SiradakiKod(kod, baslangicVar);
            d.YeniKod = kod;
            // A code in use is not given out, even when its holder is this very account; the
            // account then keeps its old code and the record shows the one it did not get. The
            // check sees this run's own updates, so a code freed by an earlier account can be
            // given again.
            if (!kod.isEmpty() && !CariVar(Db, tr, kod)) {
                for (auto& q : guncelle) {
                    q->Params(0)->SetAsString(kod);
                    q->Params(1)->SetAsString(d.EskiKod);
                    q->ExecQuery();
                }
                d.Degisti = true;
            }
            r.push_back(d);
            if (Ilerleme) Ilerleme(i, d.EskiKod);
        }
        return r;
    });
}

// Picks the main ledger account by account type: 0 and 2 share 120. Types without an entry, such
// as 6, give an empty text, which the caller reads as "create no code".
QString AnaHesap(int HesapTipi) {
    switch (HesapTipi) {
    case 0:
    case 2:
        return QStringLiteral("120");
    case 1:
        return QStringLiteral("320");
    case 3:
        return QStringLiteral("331");
    case 4:
        return QStringLiteral("335");
    case 5:
        return QStringLiteral("136");
    default:
        return {};
    }
}

// Returns how many accounts received a code. IDs that are not found, accounts that already have a
// ledger code and types without a main account are not counted.
int OlmayanMuhasebeKodlariniOlustur(fb::Database& Db, const QList<int>& IDler, const TIlerleme& Ilerleme) {
    return TekIslemde(Db, [&](fb::Transaction& tr) {
        int adet = 0;
        fb::Statement oku(&Db, &tr);
        oku.SetSQL(QStringLiteral(
            "SELECT KODU, UNVANI, HESAP_TIPI, GRUP_KODU, MUHASEBE_KODU FROM CARI WHERE ID = ?"));
        fb::Statement yaz(&Db, &tr);
        yaz.SetSQL(QStringLiteral("UPDATE CARI SET MUHASEBE_KODU = ? WHERE ID = ?"));
        for (int i = 0; i < IDler.size(); ++i) {
            oku.Params(0)->SetAsInteger(IDler[i]);
            oku.ExecQuery();
            QString kodu;
            if (!oku.Eof()) {
                using namespace AlanOkuma;
                // The fields are copied out before the cursor is closed, because the same
                // statement is run again for the next ID.
                kodu = KirpikMetin(oku.Fields(0));
                const QString unvan = KirpikMetin(oku.Fields(1)), grup = KirpikMetin(oku.Fields(3)),
                              muhasebe = KirpikMetin(oku.Fields(4));
                const int tip = Tamsayi(oku.Fields(2));
                oku.Close();
                const QString ana = AnaHesap(tip);
                // A stored ledger code is left as it is, so running the job twice does not
                // renumber accounts that got theirs the first time.
                if (muhasebe.isEmpty() && !ana.isEmpty()) {
                    const QString yeni = Kitaplik::MuhasebeKoduOlustur(ana, grup, kodu);
                    if (!yeni.trimmed().isEmpty()) {
                        yaz.Params(0)->SetAsString(yeni.left(20));
                        yaz.Params(1)->SetAsInteger(IDler[i]);
                        yaz.ExecQuery();
                        // Done in the same transaction as the account's update, so an account
                        // never keeps a ledger code whose insertion into HESAPPLANI failed.
                        HesapPlaninaEkle(Db, tr, yeni, unvan);
                        ++adet;
                    }
                }
            } else {
                oku.Close();
            }
            // For an ID that was not found the callback gets an empty code.
            if (Ilerleme) Ilerleme(i, kodu);
        }
        return adet;
    });
}

} // namespace CariListeIslemleri
