/*
 * Stores batches of sent text messages in the SMS table and reads the recent ones back, both by
 * way of TGonderimKaydi. The three moments of a batch are split over a date and a time column on
 * the way in and joined again on the way out. The insert confirms its own write scope before it
 * returns the ID, and the module number 0 it writes is the one the listing filters on.
 */
#include "modules/members/UyeSmsKayitlari.h"

#include "core/lib/Donusumler.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <cmath>

namespace UyeSmsKayitlari {

// MESAJ_ID comes from k.IsNo; k.MesajID and k.ID are not read here.
int GonderimKaydet(fb::Database& Db, const TGonderimKaydi& k) {
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Statement q(&Db, &yazma.Tr);
    q.SetSQL(QStringLiteral("INSERT INTO SMS (GONDERILEN_MODUL, MESAJ_ID, ORNEK_MESAJ, GONDERICI_ADI, "
                            "KAYIT_TARIHI, KAYIT_ZAMANI, "
                            "GONDERIM_TARIHI, GONDERIM_ZAMANI, BITIS_TARIHI, BITIS_ZAMANI) VALUES (0, "
                            ":MESAJ_ID, :ORNEK, :GONDERICI, "
                            ":KT, :KZ, :GT, :GZ, :BT, :BZ) RETURNING ID"));
    q.ParamByName(QStringLiteral("MESAJ_ID"))->SetAsInteger(Donusumler::MetniTamsayiyaCevir(k.IsNo));
    q.ParamByName(QStringLiteral("ORNEK"))->SetAsString(k.OrnekMesaj.left(600));
    q.ParamByName(QStringLiteral("GONDERICI"))->SetAsString(k.Gonderici.left(11));
    // A TDateTime counts days and keeps the time as the fraction: 45000.75 is stored as day 45000
    // and time 0.75, that is 18:00.
    const auto zaman = [&q](const char* Gun, const char* Saat, TDateTime t) {
        q.ParamByName(QLatin1String(Gun))->SetAsDate(TDateTime(std::floor(t.value)));
        q.ParamByName(QLatin1String(Saat))->SetAsTime(TDateTime(t.value - std::floor(t.value)));
    };
    zaman("KT", "KZ", k.KayitZamani);
    zaman("GT", "GZ", k.Baslangic);
    zaman("BT", "BZ", k.Bitis);
    q.ExecQuery();
    // The value of RETURNING is taken before Close gives up the result.
    const int id = q.Fields(0)->AsInteger();
    q.Close();
    yazma.Onayla();
    return id;
}

std::vector<TGonderimKaydi> GonderilenMesajlar(fb::Database& Db, TDateTime Bugun) {
    std::vector<TGonderimKaydi> r;
    OrtakIslemler::SatirlariOku(
        Db,
        QStringLiteral("SELECT ID, MESAJ_ID, ORNEK_MESAJ, GONDERICI_ADI, KAYIT_TARIHI, KAYIT_ZAMANI, "
                       "GONDERIM_TARIHI, GONDERIM_ZAMANI, BITIS_TARIHI, BITIS_ZAMANI FROM SMS "
                       "WHERE GONDERILEN_MODUL = 0 AND GONDERIM_TARIHI > :ILK ORDER BY GONDERIM_TARIHI DESC"),
        [Bugun](fb::Statement& q) {
            // The comparison in the query is strict: for day 45000 the bound is 44640 and the
            // earliest day listed is 44641.
            q.ParamByName(QStringLiteral("ILK"))->SetAsDate(TDateTime(std::floor(Bugun.value) - 360));
        },
        [&r](fb::Statement& q) {
            // Just the fraction of the time column is added, so a whole day carried there cannot
            // move the date: 45000 and 2.25 give 45000.25.
            const auto zaman = [&q](int Gun, int Saat) {
                const double g = AlanOkuma::Gun(q.Fields(Gun)).value;
                const double s = AlanOkuma::Zaman(q.Fields(Saat)).value;
                return TDateTime(g + (s - std::floor(s)));
            };
            TGonderimKaydi k;
            k.ID = q.Fields(0)->AsInteger();
            k.MesajID = AlanOkuma::Tamsayi(q.Fields(1));
            // The table keeps the number alone, so IsNo comes back as its digits and can differ
            // from the text that was stored.
            k.IsNo = QString::number(k.MesajID);
            k.OrnekMesaj = q.Fields(2)->AsString();
            k.Gonderici = q.Fields(3)->AsString();
            k.KayitZamani = zaman(4, 5);
            k.Baslangic = zaman(6, 7);
            k.Bitis = zaman(8, 9);
            r.push_back(k);
        });
    return r;
}

} // namespace UyeSmsKayitlari
