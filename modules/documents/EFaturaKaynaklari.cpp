/*
 * Looks up what an invoice needs from tables outside the document itself: the sales and purchase
 * invoices behind a return in ISLEMLISTE, and the country of an account in CARI. Each query is
 * bound, run with Calistir, read from its current row and ended with Bitir, so values are copied
 * out before the end. Country codes become names through one shared list that is filled on first
 * use and kept for the life of the process.
 */
#include "modules/documents/EFaturaKaynaklari.h"

#include "core/lib/Numaralandirmalar.h"
#include "core/schema/KodListeleri.h"
#include "core/schema/OrtakIslemler.h"
#include "modules/common/AlanOkuma.h"
#include "modules/documents/BelgeYazici.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"

#include <algorithm>

namespace EFaturaKaynaklari {

namespace {

bool FaturaKoduMu(int IslemKodu) {
    return IslemKodu == int(ikSatisFaturasi) || IslemKodu == int(ikAlisFaturasi);
}

const KodListeleri::TKodListeleri& Listeler() {
    // Read once; without the data file every code reads as Türkiye.
    static const KodListeleri::TKodListeleri l = [] {
        KodListeleri::TKodListeleri k;
        // A failed read is swallowed inside the initialiser, so the static still counts as
        // initialised. The list is then used with whatever was loaded before the error, and later
        // calls do not try again.
        try {
            KodListeleri::YardimciAlanlarEkle(k);
        } catch (const std::exception&) {
        }
        return k;
    }();
    return l;
}

} // namespace

// A non-empty Kaynaklar decides alone and IslemID is then ignored; rows of other kinds and ids
// without a row add nothing.
std::vector<TIadeEdilenFatura> IadeEdilenFaturalar(fb::Database& Db, const std::vector<int>& Kaynaklar,
                                                   int IslemID) {
    std::vector<TIadeEdilenFatura> r;
    auto oku = [&](OrtakIslemler::TSorguKapsami& q) {
        for (; !q.St().Eof(); q.St().Next()) {
            if (!FaturaKoduMu(q.St().Fields(0)->AsInteger())) continue;
            TIadeEdilenFatura f;
            f.BelgeNo = AlanOkuma::KirpikMetin(q.St().Fields(1));
            f.Tarih = AlanOkuma::Zaman(q.St().Fields(2));
            r.push_back(f);
        }
    };
    if (!Kaynaklar.empty()) {
        // Sorted and made unique, so sources 7, 3, 7 are asked as 3, 7 and no invoice is listed
        // twice.
        std::vector<int> idler = Kaynaklar;
        std::sort(idler.begin(), idler.end());
        idler.erase(std::unique(idler.begin(), idler.end()), idler.end());
        for (int id : idler) {
            OrtakIslemler::TSorguKapsami q(
                Db, nullptr,
                QStringLiteral(
                    "SELECT ISLEM_KODU, BELGE_NO, TARIH FROM ISLEMLISTE WHERE ISLEM_ID = :ISLEM_ID"));
            q.St().ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(id);
            q.Calistir();
            oku(q);
            q.Bitir();
        }
        return r;
    }
    if (IslemID < 1) return r;
    // The second condition keeps the document from being listed as its own source.
    OrtakIslemler::TSorguKapsami q(Db, nullptr,
                                   QStringLiteral("SELECT ISLEM_KODU, BELGE_NO, TARIH FROM ISLEMLISTE WHERE "
                                                  "ENTEGRE_ID = :ENTEGRE_ID AND ISLEM_ID <> :ISLEM_ID "
                                                  "ORDER BY ISLEM_ID"));
    q.St().ParamByName(QStringLiteral("ENTEGRE_ID"))->SetAsInteger(IslemID);
    q.St().ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(IslemID);
    q.Calistir();
    oku(q);
    q.Bitir();
    return r;
}

QString CariUlkeAdi(fb::Database& Db, const QString& CariKodu) {
    if (CariKodu.trimmed().isEmpty()) return UlkeAdi(0);
    OrtakIslemler::TSorguKapsami q(Db, nullptr, QStringLiteral("SELECT ULKE FROM CARI WHERE KODU = :KODU"));
    q.St().ParamByName(QStringLiteral("KODU"))->SetAsString(CariKodu);
    q.Calistir();
    // No row gives code 0, the same code used above for a blank account.
    const int kod = q.St().Eof() ? 0 : AlanOkuma::Tamsayi(q.St().Fields(0));
    q.Bitir();
    return UlkeAdi(kod);
}

QString UlkeAdi(int UlkeKodu) {
    return OrtakIslemler::UlkeAdiBul(Listeler(), UlkeKodu);
}

} // namespace EFaturaKaynaklari
