/*
 * Reads, prepares, stores and deletes a stock card held in a TStokKarti, whose Alanlar map is
 * keyed by column name. One column list drives the SELECT, the UPDATE and the INSERT, so a card
 * travels from the table to the map and back by name, with ID and the picture handled apart. A
 * card with ID -1 takes the insert path of the save, and one with a positive ID the update path.
 * EskiKod, set on reading and after each save, tells the save whether the code was changed. Each
 * database function opens its own TIslemKapsami, closes its statements, and calls Bitir once its
 * work has succeeded.
 */
#include "modules/stock/StokKarti.h"

#include "core/lib/DonusumlerAdres.h"
#include "modules/common/AlanOkuma.h"
#include "modules/stock/StokAlanlari.h"

namespace StokKarti {

using namespace StokAlanlari;

namespace {

// The stored files of a stock card (DOSYALAR.ISLEM_TURU).
constexpr int kStokDosyasi = 105;

// Shared by the check made before the write and by the index refusal caught after it, so both ways
// of finding a duplicate give the user the same text.
QString cakisanKodMesaji(const QString& Kod) {
    return QStringLiteral("\"%1\" kodlu bir stok kartı zaten var. Lütfen başka bir kod giriniz.").arg(Kod);
}

// The code's own index refused the card; a clash on another key of the table (its number) is not one.
bool benzersizlikIhlali(const std::exception& e) {
    // Works on the error text alone: either the index name appears, or "unique" in any case
    // together with STOK_KODU in capitals. A message about a unique key that names neither the
    // index nor the column gives false, and the save passes that error on unchanged. Renaming the
    // index or the column means changing these strings too.
    const QString m = QString::fromUtf8(e.what());
    return m.contains(QLatin1String("IDX_STOK_STOK_KODU")) ||
           (m.contains(QLatin1String("unique"), Qt::CaseInsensitive) &&
            m.contains(QLatin1String("STOK_KODU")));
}

} // namespace

// Each name serves as column name, SQL parameter name and key of Alanlar, and is joined into the
// SQL text unquoted, so an entry must be a literal column name of STOK. A column added here is
// read and stored without further change in this code. ID and RESIM stay out because the
// statements add them by hand; listing them would name them twice.
const QStringList& KartAlanlari() {
    static const QStringList a = {
        QStringLiteral("STOK_KODU"),
        QStringLiteral("STOK_ADI"),
        QStringLiteral("STOK_TURU"),
        QStringLiteral("STOK_TIPI"),
        QStringLiteral("GRUP_KODU"),
        QStringLiteral("BARKOD"),
        QStringLiteral("BIRIM"),
        QStringLiteral("PASIF"),
        QStringLiteral("STOKUYARI"),
        QStringLiteral("ASGARI_STOK"),
        QStringLiteral("AZAMI_STOK"),
        QStringLiteral("BIRIM2"),
        QStringLiteral("BIRIM3"),
        QStringLiteral("BIRIM4"),
        QStringLiteral("BIRIM5"),
        QStringLiteral("BIRIM1_KAC_BIRIM2"),
        QStringLiteral("BIRIM1_KAC_BIRIM3"),
        QStringLiteral("BIRIM1_KAC_BIRIM4"),
        QStringLiteral("BIRIM1_KAC_BIRIM5"),
        QStringLiteral("STOK_ADI_2_DIL"),
        QStringLiteral("STOK_ADI_3_DIL"),
        QStringLiteral("STOK_ADI_4_DIL"),
        QStringLiteral("STOK_KOD_FIRMA"),
        QStringLiteral("STOK_KOD_FIRMA2"),
        QStringLiteral("STOK_KOD_FIRMA3"),
        QStringLiteral("STOK_KOD_FIRMA4"),
        QStringLiteral("STOK_KOD_FIRMA5"),
        QStringLiteral("STOK_KOD_FIRMA6"),
        QStringLiteral("GTIP_KODU"),
        QStringLiteral("STOK_EK_ACIKLAMA"),
        QStringLiteral("GENIS_ACIKLAMA"),
        QStringLiteral("ALISKDVORAN"),
        QStringLiteral("SATISKDVORAN"),
        QStringLiteral("KDV_DAHIL"),
        QStringLiteral("FIYAT_GUNCELLEME"),
        QStringLiteral("MIADI"),
        QStringLiteral("YIL_SEZON"),
        QStringLiteral("MODEL"),
        QStringLiteral("SERI_NO"),
        QStringLiteral("URETICI_FIRMA"),
        QStringLiteral("MENSEI"),
        QStringLiteral("GARANTI_SURESI"),
        QStringLiteral("ORT_STOK_KALMA_SURESI"),
        QStringLiteral("DEPARTMAN"),
        QStringLiteral("AGIRLIK"),
        QStringLiteral("AMBALAJ_SEKLI"),
        QStringLiteral("AMBALAJLI_AGIRLIK"),
        QStringLiteral("GENISLIK"),
        QStringLiteral("UZUNLUK"),
        QStringLiteral("YUKSEKLIK"),
        QStringLiteral("ALAN"),
        QStringLiteral("HACIM"),
        QStringLiteral("OZEL_KOD1"),
        QStringLiteral("OZEL_KOD2"),
        QStringLiteral("OZEL_KOD3"),
        QStringLiteral("OZEL_KOD4"),
        QStringLiteral("OZEL_TUTAR1"),
        QStringLiteral("OZEL_TUTAR2"),
        QStringLiteral("OZEL_TARIH1"),
        QStringLiteral("OZEL_TARIH2"),
        QStringLiteral("OTV_VERGI_KODU"),
        QStringLiteral("OTVORAN"),
        QStringLiteral("OTVBIRIMFIYAT"),
        QStringLiteral("STOPAJ_VERGI_KODU"),
        QStringLiteral("STOPAJORAN"),
        QStringLiteral("OZELILETISIM_VERGI_KODU"),
        QStringLiteral("OZEL_MATRAH_NEDENI"),
        QStringLiteral("TEVKIFAT_KODU"),
        QStringLiteral("MUHASEBE_KODU"),
        QStringLiteral("MUHASEBE_ITHALAT"),
        QStringLiteral("MUHASEBE_ALISTAN_IADELER"),
        QStringLiteral("MUHASEBE_ALIS_ISK"),
        QStringLiteral("MUHASEBE_STOPAJ"),
        QStringLiteral("MUHASEBE_OZISLEM"),
        QStringLiteral("MUHASEBE_KODU_SATIS"),
        QStringLiteral("MUHASEBE_KODU_YDSATIS"),
        QStringLiteral("MUHASEBE_KODU_YZKSATIS"),
        QStringLiteral("MUHASEBE_KODU_SATIS_IADE"),
        QStringLiteral("MUHASEBE_SATIS_ISK"),
        QStringLiteral("MUHASEBE_TEVKIFAT"),
        QStringLiteral("MUHASEBE_OTV"),
        QStringLiteral("MUHASEBE_ALIS_KDV"),
        QStringLiteral("SATIS_IADE_KDV"),
        QStringLiteral("MUHASEBE_SATIS_KDV"),
        QStringLiteral("MUHASEBE_ALIS_IADE"),
        QStringLiteral("MUHASEBE_SMM"),
        QStringLiteral("MUHASEBE_602"),
        QStringLiteral("MUHASEBE_157"),
        QStringLiteral("MUHASEBE_649"),
        QStringLiteral("MUHASEBE_760"),
    };
    return a;
}

// Starts from the most recently numbered card, not from the highest code: with ID 3 holding "Z-99"
// and ID 7 holding "B-01", the next code is built from "B-01". With no cards at all, BelgeNoArttir
// receives an empty string. Nothing is reserved here, so two callers may be given the same code;
// the duplicate check of the save settles which one keeps it.
QString SonrakiStokKodu(fb::Database& Db, int Adim) {
    TIslemKapsami k(Db, nullptr, false);
    fb::Statement s(&Db, &k.Tr());
    s.SetSQL(QStringLiteral("SELECT FIRST 1 STOK_KODU FROM STOK ORDER BY ID DESC"));
    s.ExecQuery();
    const QString son = s.Eof() ? QString() : Metin(s, QStringLiteral("STOK_KODU"));
    s.Close();
    k.Bitir();
    return Donusumler::BelgeNoArttir(son, Adim);
}

// Overwrites these six columns if the map already has them and leaves the others alone, so a
// caller with values of its own must insert them afterwards. A rate of 18 goes into both VAT
// columns as 18, and -5 goes in as 0.
void YeniKartVarsayilanlari(QMap<QString, Variant>& a, double KdvOrani) {
    const double kdv = KdvOrani > 0 ? KdvOrani : 0;
    a.insert(QStringLiteral("ALISKDVORAN"), Variant(kdv));
    a.insert(QStringLiteral("SATISKDVORAN"), Variant(kdv));
    a.insert(QStringLiteral("BIRIM"), Variant(QStringLiteral("Adet")));
    a.insert(QStringLiteral("STOK_TURU"), Variant(0));
    a.insert(QStringLiteral("STOK_TIPI"), Variant(0));
    a.insert(QStringLiteral("PASIF"), Variant(QStringLiteral("F")));
}

// Nothing is stored here: the card keeps ID -1 and an empty EskiKod, which sends a later save down
// the insert path.
TStokKarti YeniStokKarti(fb::Database& Db, double KdvOrani) {
    TStokKarti k;
    k.Alanlar.insert(QStringLiteral("STOK_KODU"), Variant(SonrakiStokKodu(Db)));
    YeniKartVarsayilanlari(k.Alanlar, KdvOrani);
    return k;
}

bool StokKartiOku(fb::Database& Db, int32_t ID, TStokKarti& Kart) {
    // The caller's card is emptied before the query, so after a false return it holds a blank new
    // card and not the previous one's data.
    Kart = TStokKarti();
    TIslemKapsami k(Db, nullptr, false);
    fb::Statement s(&Db, &k.Tr());
    s.SetSQL(QStringLiteral("SELECT ID, RESIM, ") + KartAlanlari().join(QStringLiteral(", ")) +
             QStringLiteral(" FROM STOK WHERE ID = :ID"));
    P(s, QStringLiteral("ID"))->SetAsInteger(ID);
    s.ExecQuery();
    if (s.Eof()) {
        s.Close();
        k.Bitir();
        return false;
    }
    // Set from the argument; the ID column in the SELECT is not read back.
    Kart.ID = ID;
    for (const QString& a : KartAlanlari()) {
        fb::Field* f = s.FieldByName(a);
        Kart.Alanlar.insert(a, AlanOkuma::Deger(f));
    }
    fb::Field* r = s.FieldByName(QStringLiteral("RESIM"));
    // A Null picture leaves Resim empty, and the save turns an empty Resim back into Null.
    if (!r->IsNull()) Kart.Resim = r->AsBytes();
    s.Close();
    // Kod() reads Alanlar, so this has to follow the loop that fills it. The prices are then
    // looked up by this trimmed code, in the same transaction as the card.
    Kart.EskiKod = Kart.Kod();
    Kart.Fiyatlar = StokFiyatlari::FiyatTanimlariOku(Db, Kart.EskiKod, &k.Tr());
    k.Bitir();
    return true;
}

// Works on the card in memory only. Clearing ID and EskiKod keeps the save from treating the new
// code as a rename, which would move the source's movements, prices and files to the copy.
void StokKartiCogalt(fb::Database& Db, TStokKarti& Kart) {
    Kart.ID = -1;
    Kart.EskiKod.clear();
    Kart.Alanlar.insert(QStringLiteral("STOK_KODU"), Variant(SonrakiStokKodu(Db)));
    // The copy's prices are rows of its own; the source's rows are not touched.
    for (StokFiyatlari::TFiyatTanimi& f : Kart.Fiyatlar)
        f.ID = -1;
    // The save skips the price list unless this is set, so without it the copy would be stored
    // with no prices.
    Kart.FiyatlarDegisti = true;
}

void StokKartiKaydet(fb::Database& Db, TStokKarti& Kart) {
    // Kod() trims, so " A1 " is checked and stored as "A1", and a code of blanks alone counts as
    // empty. Writing it back also guarantees that STOK_KODU is in the map, so the column list
    // built below is never empty. This change to the card remains even if the save fails later.
    const QString kod = Kart.Kod();
    if (kod.isEmpty()) throw EStokKartiHatasi(QStringLiteral("Stok kodu boş olamaz."));
    Kart.Alanlar.insert(QStringLiteral("STOK_KODU"), Variant(kod));

    TIslemKapsami k(Db, nullptr, true);
    try {
        fb::Statement var(&Db, &k.Tr());
        // The card's own row is left out so that saving it under an unchanged code is no clash.
        // For a new card the parameter is -1.
        var.SetSQL(QStringLiteral("SELECT FIRST 1 ID FROM STOK WHERE STOK_KODU = :KOD AND ID <> :ID"));
        P(var, QStringLiteral("KOD"))->SetAsString(kod);
        P(var, QStringLiteral("ID"))->SetAsInteger(Kart.ID);
        var.ExecQuery();
        const bool cakisiyor = !var.Eof();
        var.Close();
        if (cakisiyor) throw EStokKartiHatasi(cakisanKodMesaji(kod));

        // A changed code goes with the card onto everything that names the stock by it.
        const QString eski = Kart.EskiKod.trimmed();
        // Runs for a stored card whose code differs, such as "A1" becoming "A2"; the comparison is
        // case sensitive, so "a1" to "A1" counts as a change too. The target code was found free
        // just above, so the moved rows do not mix with those of another card.
        if (Kart.ID > 0 && !eski.isEmpty() && eski != kod) {
            const QString tasimalar[] = {
                QStringLiteral("UPDATE STOK_FIYATLAR SET STOK_KODU = :YENI WHERE STOK_KODU = :ESKI"),
                QStringLiteral("UPDATE ISLEMLER SET STOK_KOD = :YENI WHERE STOK_KOD = :ESKI"),
                QStringLiteral("UPDATE DOSYALAR SET KOD = :YENI WHERE KOD = :ESKI AND ISLEM_TURU = %1")
                    .arg(kStokDosyasi),
            };
            // Uses the transaction of the card's own write, so the renamed references and the new
            // code are committed together.
            for (const QString& sql : tasimalar) {
                fb::Statement u(&Db, &k.Tr());
                u.SetSQL(sql);
                P(u, QStringLiteral("YENI"))->SetAsString(kod);
                P(u, QStringLiteral("ESKI"))->SetAsString(eski);
                u.ExecQuery();
            }
        }

        // Only columns present in the map are named in the statement. On an update an absent
        // column therefore keeps its stored value, and on an insert it gets the table's default.
        QStringList alanlar;
        for (const QString& a : KartAlanlari())
            if (Kart.Alanlar.contains(a)) alanlar << a;
        fb::Statement w(&Db, &k.Tr());
        if (Kart.ID > 0) {
            QStringList atamalar;
            for (const QString& a : alanlar)
                atamalar << a + QStringLiteral(" = :") + a;
            atamalar << QStringLiteral("RESIM = :RESIM");
            w.SetSQL(QStringLiteral("UPDATE STOK SET ") + atamalar.join(QStringLiteral(", ")) +
                     QStringLiteral(" WHERE ID = :ID"));
            P(w, QStringLiteral("ID"))->SetAsInteger(Kart.ID);
        } else {
            // With STOK_KODU and STOK_ADI set, the text becomes INSERT INTO STOK (STOK_KODU,
            // STOK_ADI, RESIM) VALUES (:STOK_KODU, :STOK_ADI, :RESIM) RETURNING ID. The second
            // join puts the colon into its separator, and the first name gets its colon from the
            // opening text.
            w.SetSQL(QStringLiteral("INSERT INTO STOK (") + alanlar.join(QStringLiteral(", ")) +
                     QStringLiteral(", RESIM) VALUES (:") + alanlar.join(QStringLiteral(", :")) +
                     QStringLiteral(", :RESIM) RETURNING ID"));
        }
        for (const QString& a : alanlar)
            P(w, a)->SetAsVariant(Kart.Alanlar.value(a));
        if (Kart.Resim.isEmpty())
            P(w, QStringLiteral("RESIM"))->Clear();
        else
            P(w, QStringLiteral("RESIM"))->SetAsBytes(Kart.Resim);
        w.ExecQuery();
        // The returned ID must be fetched before the statement is closed.
        const int32_t id = Kart.ID > 0 ? Kart.ID : Tamsayi(w, QStringLiteral("ID"));
        w.Close();

        // The price write works on a copy, and the caller's card takes over the ID, code and list
        // only after Bitir. If anything throws before that, the card still has its old ID, EskiKod
        // and change flag, so the save can be repeated.
        std::vector<StokFiyatlari::TFiyatTanimi> fiyatlar = Kart.Fiyatlar;
        if (Kart.FiyatlarDegisti) StokFiyatlari::FiyatTanimlariniYaz(Db, k.Tr(), kod, fiyatlar);
        k.Bitir();
        Kart.ID = id;
        Kart.EskiKod = kod;
        Kart.Fiyatlar = std::move(fiyatlar);
        Kart.FiyatlarDegisti = false;
    } catch (const EStokKartiHatasi&) {
        // Caught ahead of the general handler so that a refusal raised above leaves with its
        // message as it is.
        throw;
    } catch (const std::exception& e) {
        // Another workstation stored the code in the meantime: the database's index refuses it.
        if (benzersizlikIhlali(e)) throw EStokKartiHatasi(cakisanKodMesaji(kod));
        throw;
    }
}

// Answers for the moment of the call only; StokKartiSil asks the same question again inside its
// own transaction and does not rely on an earlier answer.
bool StokHareketiVar(fb::Database& Db, const QString& StokKodu) {
    TIslemKapsami k(Db, nullptr, false);
    fb::Statement s(&Db, &k.Tr());
    s.SetSQL(QStringLiteral("SELECT FIRST 1 1 FROM ISLEMLER WHERE STOK_KOD = :KOD"));
    P(s, QStringLiteral("KOD"))->SetAsString(StokKodu.trimmed());
    s.ExecQuery();
    const bool var = !s.Eof();
    s.Close();
    k.Bitir();
    return var;
}

// The movement check and both deletes share one transaction. Hata is filled on refusal and cleared
// on success, so text left from an earlier attempt does not survive. A code that no card has
// deletes nothing and still returns true.
bool StokKartiSil(fb::Database& Db, const QString& StokKodu, QString& Hata) {
    const QString kod = StokKodu.trimmed();
    TIslemKapsami k(Db, nullptr, true);
    fb::Statement var(&Db, &k.Tr());
    var.SetSQL(QStringLiteral("SELECT FIRST 1 1 FROM ISLEMLER WHERE STOK_KOD = :KOD"));
    P(var, QStringLiteral("KOD"))->SetAsString(kod);
    var.ExecQuery();
    const bool hareketli = !var.Eof();
    var.Close();
    if (hareketli) {
        Hata = QStringLiteral("\"") + kod +
               QStringLiteral("\" Kodlu kayıt işlem görmüştür.\rÖncelikle bu koda ait işlemleri siliniz.");
        // Leaves without Bitir; up to here the transaction has only read.
        return false;
    }
    // The prices refer to the stock by code, so they are removed by the same trimmed code as the
    // card; left behind, they would attach to a later card given that code.
    for (const QString& sql : {QStringLiteral("DELETE FROM STOK WHERE STOK_KODU = :KOD"),
                               QStringLiteral("DELETE FROM STOK_FIYATLAR WHERE STOK_KODU = :KOD")}) {
        fb::Statement d(&Db, &k.Tr());
        d.SetSQL(sql);
        P(d, QStringLiteral("KOD"))->SetAsString(kod);
        d.ExecQuery();
    }
    k.Bitir();
    Hata.clear();
    return true;
}

} // namespace StokKarti
