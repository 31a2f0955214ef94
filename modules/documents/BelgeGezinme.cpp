/*
 * Finds a document's neighbour by reading the ids of its kind from the date on in the wanted
 * direction and stepping one place past the current one. Both public calls go through Komsu and
 * differ in the direction flag, which picks the query and the messages. They return an id or 0;
 * opening that document is left to the caller.
 */
#include "modules/documents/BelgeGezinme.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <vector>

namespace OrtakIslemler {

namespace {

const QString kUyariBasligi = QStringLiteral("UYARI");

int Komsu(fb::Database& Db, int IslemKodu, int IslemID, TDateTime Tarih, bool Sonraki) {
    // The ids are copied out so that the read scope has ended before a message is shown.
    std::vector<int> idler;
    {
        TSorguKapsami::TOkuma okuma(Db);
        fb::Statement& q = okuma.Q;
        // The comparison includes the date itself, so the current document can stand in its own
        // list. The backward query reverses all three sort keys, so both directions walk one
        // sequence.
        q.SetSQL(Sonraki
                     ? QStringLiteral("SELECT ISLEM_KODU, ISLEM_ID, TARIH FROM ISLEMLISTE WHERE ISLEM_KODU = "
                                      ":KOD AND TARIH >= :TARIH ORDER BY TARIH, ISLEM_ID, BELGE_NO")
                     : QStringLiteral("SELECT ISLEM_KODU, ISLEM_ID, TARIH FROM ISLEMLISTE WHERE ISLEM_KODU = "
                                      ":KOD AND TARIH <= :TARIH ORDER BY TARIH DESC, ISLEM_ID DESC, BELGE_NO "
                                      "DESC"));
        q.ParamByName(QStringLiteral("KOD"))->SetAsInteger(IslemKodu);
        q.ParamByName(QStringLiteral("TARIH"))->SetAsDate(Tarih);
        q.ExecQuery();
        for (; !q.Eof(); q.Next())
            idler.push_back(q.Fields(1)->AsInteger());
    }
    if (idler.empty()) {
        if (Sonraki) Kitaplik::Bildir(QStringLiteral("İşlem Bulunamadı."), kUyariBasligi, Kitaplik::mrTamam1);
        return 0;
    }
    if (IslemID <= 0) return idler.front();
    // From the current document one row on; a current one not in the list counts as the first.
    size_t yer = 0;
    for (size_t i = 0; i < idler.size(); ++i)
        if (idler[i] == IslemID) {
            yer = i;
            break;
        }
    if (yer + 1 >= idler.size()) {
        Kitaplik::Bildir(Sonraki ? QStringLiteral("Bu işlem son kayıtdır.")
                                 : QStringLiteral("Bu işlem ilk kayıtdır."),
                         kUyariBasligi, Kitaplik::mrTamam1);
        return 0;
    }
    // With the list 12, 15, 20 and 15 current, this gives 20.
    return idler[yer + 1];
}

} // namespace

int OncekiBelgeAc(fb::Database& Db, int IslemKodu, int IslemID, TDateTime Tarih) {
    return Komsu(Db, IslemKodu, IslemID, Tarih, false);
}

int SonrakiBelgeAc(fb::Database& Db, int IslemKodu, int IslemID, TDateTime Tarih) {
    return Komsu(Db, IslemKodu, IslemID, Tarih, true);
}

} // namespace OrtakIslemler
