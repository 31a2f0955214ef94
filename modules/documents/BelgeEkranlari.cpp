/*
 * Chooses the screen class for a document from its kind. BelgeEkrani is the entry point: it turns
 * away ids and kinds out of range, decides three kinds by the row or by the document's stored
 * header, and sends the remaining kinds to a fixed hash table. The header codes are read through
 * KodOku, each in a read scope of its own, so the database is touched for two kinds alone. The
 * table is built on first use and not changed afterwards.
 */
#include "modules/documents/BelgeEkranlari.h"

#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QHash>

namespace OrtakIslemler {

namespace {

// The table is filled by a lambda inside a static, so it is built once, on the first call, and the
// returned reference stays good for the rest of the run. Kinds 55, 58 and 62 are left out because
// BelgeEkrani decides them; other gaps such as 65, 66, 94 and 97 to 124 simply have no class. Two
// class names serve two kinds each (54 and 95, 53 and 96), so a class name cannot be turned back
// into one kind.
const QHash<int, QString>& Tablo() {
    static const QHash<int, QString> t = [] {
        // A new kind needs its row here, and one above 134 also needs the upper limit in
        // BelgeEkrani raised, or the row is not reached from there.
        const std::pair<int, const char*> satirlar[] = {
            {0, "TBazIslemGenel_CariAlacakDekontu"},   // ikCariAlacakDekont
            {1, "TBazIslemGenel_CariBorcDekontu"},     // ikCariBorcDekont
            {2, "TBazIslemGenel_CariVirman"},          // ikCariVirman
            {3, "TBazIslemGenel_BankaNakitYatan"},     // ikBankaNakitYatan
            {4, "TBazIslemGenel_BankaCekilen"},        // ikBankaNakitCekilen
            {5, "TBazIslemGenel_BankaGelenHavale"},    // ikBankaGelenHavale
            {6, "TBazIslemGenel_BankaGidenHavale"},    // ikBankaGidenHavale
            {7, "TBazIslemGenel_BankaGelirFisi"},      // ikBankaGelir
            {8, "TBazIslemGenel_BankaGiderFisi"},      // ikBankaGider
            {9, "TBazIslemGenel_BankaVirman"},         // ikBankaVirman
            {10, "TBazIslemGenel_BankaKredi"},         // ikBankaKrediKullanimi
            {11, "TFatura_Alis"},                      // ikAlisFaturasi
            {12, "TFatura_AlisIade"},                  // ikAlisIadeFaturasi
            {13, "TFatura_Satis"},                     // ikSatisFaturasi
            {14, "TFatura_SatisIade"},                 // ikSatistanIadeFaturasi
            {15, "TTeklif_Alinan"},                    // ikAlinanTeklif
            {16, "TTeklif_Verilen"},                   // ikVerilenTeklif
            {17, "TSiparis_Alinan"},                   // ikAlinanSiparis
            {18, "TSiparis_Verilen"},                  // ikVerilenSiparis
            {19, "TStok_SairGiris"},                   // ikSairStokGiris
            {20, "TStok_SairCikis"},                   // ikSairStokCikis
            {21, "TIrsaliye_Alis"},                    // ikAlisIrsaliyesi
            {22, "TIrsaliye_Satis"},                   // ikSatisIrsaliyesi
            {23, "TFatura_Gider"},                     // ikGiderFaturasi
            {24, "TFatura_Gelir"},                     // ikGelirFaturasi
            {25, "TAlinanCek_Giris_Cari"},             // ikAlinanCekGiris
            {26, "TAlinanCek_Cikis_Cari"},             // ikalinanCekCikisCari
            {27, "TAlinanCek_Iade_Cari"},              // ikAlinanCekIade
            {28, "TAlinanCek_Cikis_Tahsilati"},        // ikAlinanCekTahsilat
            {29, "TAlinanCek_Cikis_Karsiliksiz"},      // ikAlinanCekKarsiliksiz
            {30, "TAlinanCek_Cikis_Banka"},            // ikAlinanCekCikisBanka
            {31, "TAlinanCek_Cikis_Avukat"},           // ikAvukataCekCikisi
            {32, "TAlinanCek_Iade_Avukat"},            // ikAvukatCekIade
            {33, "TAlinanCek_Iade_Banka"},             // ikBankadanCekIade
            {34, "TVerilenCek_Cikis"},                 // ikVerilenCekCikis
            {35, "TVerilenCek_Iade"},                  // ikVerilenCekIade
            {36, "TVerilenCek_Odemesi"},               // ikVerilenCekOdeme
            {37, "TAlinanSenet_Giris_Cari"},           // ikAlinanSenetGiris
            {38, "TAlinanSenet_Cikis_Cari"},           // ikAlinanSenetCikisCari
            {39, "TAlinanSenet_Iade_Cari"},            // ikAlinanSenetIade
            {40, "TAlinanSenet_Cikis_Tahsilati"},      // ikAlinanSenetTahsilat
            {41, "TAlinanSenet_Cikis_Protesto"},       // ikAlinanSenetProtesto
            {42, "TAlinanSenet_Cikis_Banka"},          // ikAlinanSenetCikisBanka
            {43, "TAlinanSenet_Cikis_Avukat"},         // ikAvukataSenetCikisi
            {44, "TAlinanSenet_Iade_Avukat"},          // ikAvukatSenetIade
            {45, "TAlinanSenet_Iade_Banka"},           // ikBankadanSenetIade
            {46, "TVerilenSenet_Cikis"},               // ikVerilenSenetCikis
            {47, "TVerilenSenet_Iade"},                // ikVerilenSenetIade
            {48, "TVerilenSenet_Odemesi"},             // ikVerilenSenetOdeme
            {49, "TAlinanCek_Iade_Ciro"},              // ikAlinanCekCiroIade
            {50, "TAlinanSenet_Iade_Ciro"},            // ikAlinanSenetCiroIade
            {51, "TBazIslemGenel_CariNakitOdeme"},     // ikCariNakitOdeme
            {52, "TBazIslemGenel_CariNakitTahsilat"},  // ikCariNakitTahsilat
            {53, "TBazIslemGenel_KasaGider"},          // ikKasaCikis
            {54, "TBazIslemGenel_KasaGelir"},          // ikKasaGiris
            {56, "TBazIslemGenel_KasaVirman"},         // ikKasaVirman
            {57, "TDepo_Virman"},                      // ikDepoVirman
            {59, "TTaksit_Detay_Sanal"},               // ikTaksitTahakkuk
            {60, "TUye_Tahsilat_Aidat"},               // ikAlindiBelgesi
            {61, "TUye_Tahakkuk_Girisi"},              // ikAidatTahakkuku
            {63, "TUretimRecetesi"},                   // ikUretimRecetesi
            {64, "TUretim_Fisi"},                      // ikUretimFisi
            {67, "TBanka_Degerleme"},                  // ikBankaDegerleme
            {68, "TYazarKasa_Al"},                     // ikYazarKasaSatis
            {69, "TAlinanCek_AcilisFisi"},             // ikAcilisAlinanCek
            {70, "TVerilenCek_AcilisFisi"},            // ikAcilisVerilenCek
            {71, "TAlinanSenet_AcilisFisi"},           // ikAcilisAlinanSenet
            {72, "TVerilenSenet_AcilisFisi"},          // ikAcilisVerilenSenet
            {73, "TFatura_SatisPerakende"},            // ikSatisPerakende
            {74, "TFatura_SatisPerakendeIade"},        // ikSatisPerakendeIade
            {75, "TFatura_SatisDonemsel"},             // ikSatisDonemselFat
            {76, "TFatura_SatisIhracKayitli"},         // ikSatisIhracKayitli
            {77, "TFatura_VerilenIskonto"},            // ikVerilenIskonto
            {78, "TFatura_VerilenFiyatFarki"},         // ikVerilenFiyatFarki
            {79, "TFatura_VerilenVadeFarki"},          // ikVerilenVadeFarki
            {80, "TFatura_VerilenKurFarki"},           // ikVerilenKurFarki
            {81, "TFatura_KonsiyeCikis"},              // ikKonsiyeCikis
            {82, "TFatura_AlisIhracKayitli"},          // ikAlisIhracKayitli
            {83, "TFatura_AlinanIskonto"},             // ikAlinanIskonto
            {84, "TFatura_AlinanFiyatFarki"},          // ikAlinanFiyatFarki
            {85, "TFatura_AlinanVadeFarki"},           // ikAlinanVadeFarki
            {86, "TFatura_AlinanKurFarki"},            // ikAlinanKurFarki
            {87, "TFatura_KonsiyeGiris"},              // ikKonsiyeGiris
            {88, "TFatura_MustahsilMakbuzu"},          // ikMustahsil
            {89, "TFatura_GiderPusulasi"},             // ikGiderPusulasi
            {90, "TFatura_SerbestMeslekMakbuzu"},      // ikSmMakbuzu
            {91, "TFatura_HalMakbuzu"},                // ikHalMakbuzu
            {92, "TAlinanCek_Iade_Karsiliksiz"},       // ikAlinanCekIadeKarsiliksiz
            {93, "TAlinanSenet_IadesiProtesto"},       // ikAlinanSenetIadeProtesto
            {95, "TBazIslemGenel_KasaGelir"},          // ikKasaGelir
            {96, "TBazIslemGenel_KasaGider"},          // ikKasaGider
            {125, "TGiderFisi"},                       // ikGiderFisi
            {126, "TTahsilat_Makbuzu"},                // ikTahsilatMakbuzu
            {129, "TBazIslemGenel_CariHareketGirisi"}, // ikCariHareket
            {131, "TKasa_Degerleme"},                  // ikKasaDegerleme
            {132, "TCari_Degerleme"},                  // ikCariDegerleme
            {133, "TIrsaliye_Alim_Iade"},              // ikAlimIadeIrsaliyesi
            {134, "TIrsaliye_Satis_Iade"},             // ikSatisIadeIrsaliyesi
        };
        QHash<int, QString> h;
        // insert replaces an existing key, so if a kind stood twice in the rows, the later row
        // would win without a warning.
        for (const auto& [kod, sinif] : satirlar)
            h.insert(kod, QString::fromLatin1(sinif));
        return h;
    }();
    return t;
}

// Reads one header code as text and parses it, since both columns are text in the record's field
// table. Ikinci picks KOD2 instead of KOD; a column name cannot be an SQL parameter, so each has
// its own statement text. No row, NULL, an empty text, letters, or a number too large for int end
// as 0, so a caller cannot tell these from a stored 0.
int KodOku(fb::Database& Db, int IslemID, bool Ikinci) {
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Statement& st = okuma.Q;
    st.SetSQL(Ikinci ? QStringLiteral("SELECT KOD2 FROM ISLEMLISTE WHERE ISLEM_ID = :ID")
                     : QStringLiteral("SELECT KOD FROM ISLEMLISTE WHERE ISLEM_ID = :ID"));
    st.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
    st.ExecQuery();
    int sonuc = 0;
    if (!st.Eof() && !st.Fields(0)->IsNull()) {
        bool ok = false;
        // The trim lets a value padded with blanks count: " 1 " gives 1. A mixed text such as "1A"
        // fails as a whole and gives 0, not 1.
        const int v = st.Fields(0)->AsString().trimmed().toInt(&ok);
        sonuc = ok ? v : 0;
    }
    return sonuc;
}

} // namespace

// value() answers a kind that is not in the table with an empty string and adds nothing to the
// table. Called directly for 55, 58 or 62 it is empty too, though BelgeEkrani can name a screen
// for them.
QString BelgeEkraniSinifi(int IslemKodu) {
    return Tablo().value(IslemKodu);
}

int BelgeKodOku(fb::Database& Db, int IslemID) {
    return KodOku(Db, IslemID, false);
}

int BelgeKod2Oku(fb::Database& Db, int IslemID) {
    return KodOku(Db, IslemID, true);
}

// Kind 13 passes the range check, falls to the default branch and gives "TFatura_Satis" without a
// query. Kind 94 passes the check as well but has no row, so the class name stays empty. A caller
// should look at BilgiMesaji before taking an empty name as nothing to open.
TBelgeEkrani BelgeEkrani(fb::Database& Db, int IslemID, int IslemKodu, int TabloKodu) {
    TBelgeEkrani e;
    // The id is checked for each kind, also for those whose screen does not depend on it.
    if (IslemID < 1 || IslemKodu < 0 || IslemKodu > 134) return e;
    switch (IslemKodu) {
    case 55: // an opening value: stock and current-account slips; any other is told where to go
        // TabloKodu matters for this kind alone. The message flag is set with the class name left
        // empty, so the two results exclude each other.
        if (TabloKodu == 3)
            e.SinifAdi = QStringLiteral("TStok_AcilisFisi");
        else if (TabloKodu == 1)
            e.SinifAdi = QStringLiteral("TCari_HesapAcilisFisi");
        else
            e.BilgiMesaji = true;
        return e;
    case 58:
        // Any KOD2 other than 0 means the cash screen. A missing header or an unreadable code
        // reads as 0 and so leads to the bank screen.
        e.SinifAdi = BelgeKod2Oku(Db, IslemID) != 0 ? QStringLiteral("TBazIslemGenel_VergiBenzeriOdemeKasa")
                                                    : QStringLiteral("TBazIslemGenel_VergiBenzeriBanka");
        return e;
    case 62:
        // The test is for exactly 1 here, unlike kind 58: KOD 1 is the bank screen, while 0, 2 or
        // an unreadable code leads to the cash screen.
        e.SinifAdi = BelgeKodOku(Db, IslemID) == 1 ? QStringLiteral("TBazIslemGenel_TaksitTahsilatiBanka")
                                                   : QStringLiteral("TBazIslemGenel_TaksitTahsilatiKasa");
        return e;
    default:
        e.SinifAdi = BelgeEkraniSinifi(IslemKodu);
        return e;
    }
}

} // namespace OrtakIslemler
