/*
 * Reads, stores and deletes the price definitions of stock cards, looks up the price in force
 * through the STOK_FIYATI procedure, and builds the price list. tanimOku and tanimYaz are the
 * shared mapping between TFiyatTanimi and the table, so a new column has to be added to both and
 * to the INSERT and UPDATE texts. Single saves and deletions run in a transaction of their own,
 * whereas FiyatTanimlariniYaz works inside the caller's. TStokFiyatSorgusu keeps its transaction
 * and statement open between look-ups, which suits long runs of them.
 */
#include "modules/stock/StokFiyatlari.h"

#include "modules/common/AlanOkuma.h"
#include "modules/stock/StokAlanlari.h"
#include "platform/types/Exception.h"

#include <cmath>

namespace StokFiyatlari {

using namespace StokAlanlari;

namespace {

// Halves go away from zero, 12.34567 becoming 12.3457; NaN and infinity become 0 so that they
// cannot reach the table.
double dortHane(double x) {
    return std::isfinite(x) ? std::round(x * 10000.0) / 10000.0 : 0;
}

// Reads by column name, so it works on any row that carries the definition's columns under their
// own names, joined queries included.
TFiyatTanimi tanimOku(fb::Statement& s) {
    TFiyatTanimi f;
    f.ID = Tamsayi(s, QStringLiteral("ID"));
    f.STOK_KODU = Metin(s, QStringLiteral("STOK_KODU"));
    f.FIYAT_TIPI = Tamsayi(s, QStringLiteral("FIYAT_TIPI"));
    f.FIYATI = Ondalik(s, QStringLiteral("FIYATI"));
    f.DOVIZ_CINSI = Tamsayi(s, QStringLiteral("DOVIZ_CINSI"));
    f.FIYAT_GRUBU = Metin(s, QStringLiteral("FIYAT_GRUBU"));
    f.BASLANGIC_TARIHI = Tarih(s, QStringLiteral("BASLANGIC_TARIHI"));
    f.BITIS_TARIHI = Tarih(s, QStringLiteral("BITIS_TARIHI"));
    f.HESAPLAMA_YONTEMI = Tamsayi(s, QStringLiteral("HESAPLAMA_YONTEMI"));
    f.KAR_ORANI = Para(s, QStringLiteral("KAR_ORANI"));
    // Exactly "T" is active; any other content counts as inactive.
    f.AKTIF = Metin(s, QStringLiteral("AKTIF")) == QLatin1String("T");
    f.ACIKLAMA = Metin(s, QStringLiteral("ACIKLAMA"));
    return f;
}

// The columns of a definition but its key, its code and its active flag.
void tanimYaz(fb::Statement& s, const TFiyatTanimi& f) {
    // Expects a statement whose parameters bear the column names, as the INSERT and UPDATE here
    // do. The caller binds the rest: STOK_KODU, and AKTIF or ID.
    P(s, QStringLiteral("FIYAT_TIPI"))->SetAsInteger(f.FIYAT_TIPI);
    P(s, QStringLiteral("FIYATI"))->SetAsDouble(dortHane(f.FIYATI));
    P(s, QStringLiteral("DOVIZ_CINSI"))->SetAsInteger(f.DOVIZ_CINSI);
    P(s, QStringLiteral("FIYAT_GRUBU"))->SetAsString(f.FIYAT_GRUBU.trimmed().left(30));
    TarihYaz(s, QStringLiteral("BASLANGIC_TARIHI"), f.BASLANGIC_TARIHI);
    TarihYaz(s, QStringLiteral("BITIS_TARIHI"), f.BITIS_TARIHI);
    P(s, QStringLiteral("HESAPLAMA_YONTEMI"))->SetAsInteger(f.HESAPLAMA_YONTEMI);
    P(s, QStringLiteral("KAR_ORANI"))->SetAsCurrency(f.KAR_ORANI);
    P(s, QStringLiteral("ACIKLAMA"))->SetAsString(f.ACIKLAMA.left(50));
}

// RETURNING hands back the new key from the same execution, so callers read ID as a field before
// closing the statement.
const QString kEkle = QStringLiteral(
    "INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, FIYATI, DOVIZ_CINSI, FIYAT_GRUBU, BASLANGIC_TARIHI, "
    "BITIS_TARIHI, HESAPLAMA_YONTEMI, KAR_ORANI, ACIKLAMA, AKTIF) VALUES (:STOK_KODU, :FIYAT_TIPI, :FIYATI, "
    ":DOVIZ_CINSI, :FIYAT_GRUBU, :BASLANGIC_TARIHI, :BITIS_TARIHI, :HESAPLAMA_YONTEMI, :KAR_ORANI, "
    ":ACIKLAMA, "
    ":AKTIF) RETURNING ID");

} // namespace

// Accepts a transaction from the caller, so that definitions can be read within work already under
// way.
std::vector<TFiyatTanimi> FiyatTanimlariOku(fb::Database& Db, const QString& StokKodu, fb::Transaction* Tr) {
    std::vector<TFiyatTanimi> r;
    TIslemKapsami k(Db, Tr, false);
    fb::Statement s(&Db, &k.Tr());
    s.SetSQL(QStringLiteral("SELECT * FROM STOK_FIYATLAR WHERE STOK_KODU = :STOK_KODU ORDER BY ID"));
    P(s, QStringLiteral("STOK_KODU"))->SetAsString(StokKodu.trimmed());
    for (s.ExecQuery(); !s.Eof(); s.Next())
        r.push_back(tanimOku(s));
    s.Close();
    k.Bitir();
    return r;
}

void FiyatTanimiKaydet(fb::Database& Db, TFiyatTanimi& f) {
    const QString kod = f.STOK_KODU.trimmed();
    if (kod.isEmpty()) throw Exception(QStringLiteral("Fiyat tanımının stok kodu boş olamaz."));
    TIslemKapsami k(Db, nullptr, true);
    fb::Statement s(&Db, &k.Tr());
    // A negative ID marks a definition not yet stored. FiyatListesiSatiriOku gives -1 to cards
    // without one, so saving such a row, once its code is set, inserts it.
    if (f.ID < 0) {
        // A definition made here is active at once, so the look-up sees it.
        s.SetSQL(kEkle);
        P(s, QStringLiteral("AKTIF"))->SetAsString(QStringLiteral("T"));
    } else {
        // AKTIF is not among the columns, so an edit keeps the stored flag whatever f.AKTIF holds.
        // An ID that no longer exists changes no row and raises nothing here.
        s.SetSQL(QStringLiteral(
            "UPDATE STOK_FIYATLAR SET STOK_KODU = :STOK_KODU, FIYAT_TIPI = :FIYAT_TIPI, FIYATI = :FIYATI, "
            "DOVIZ_CINSI = :DOVIZ_CINSI, FIYAT_GRUBU = :FIYAT_GRUBU, BASLANGIC_TARIHI = :BASLANGIC_TARIHI, "
            "BITIS_TARIHI = :BITIS_TARIHI, HESAPLAMA_YONTEMI = :HESAPLAMA_YONTEMI, KAR_ORANI = :KAR_ORANI, "
            "ACIKLAMA = :ACIKLAMA WHERE ID = :ID"));
        P(s, QStringLiteral("ID"))->SetAsInteger(f.ID);
    }
    P(s, QStringLiteral("STOK_KODU"))->SetAsString(kod);
    tanimYaz(s, f);
    s.ExecQuery();
    if (f.ID < 0) {
        // Read before Close, while the returned row is still at hand.
        f.ID = Tamsayi(s, QStringLiteral("ID"));
        f.AKTIF = true;
    }
    s.Close();
    k.Bitir();
    // Code and price in f now match what was stored. FIYAT_GRUBU and ACIKLAMA keep the caller's
    // text, although the table received them cut to 30 and 50 characters.
    f.STOK_KODU = kod;
    f.FIYATI = dortHane(f.FIYATI);
}

// The deletions stand or fall together; an ID without a row simply deletes nothing.
void FiyatTanimlariniSil(fb::Database& Db, const std::vector<int32_t>& IDler) {
    TIslemKapsami k(Db, nullptr, true);
    fb::Statement s(&Db, &k.Tr());
    s.SetSQL(QStringLiteral("DELETE FROM STOK_FIYATLAR WHERE ID = :ID"));
    for (int32_t id : IDler) {
        P(s, QStringLiteral("ID"))->SetAsInteger(id);
        s.ExecQuery();
    }
    k.Bitir();
}

// Replaces the whole set of a card: its rows are deleted and the list is inserted again, so each
// definition gets a new ID and IDs held elsewhere go stale. An empty list leaves the card without
// definitions. Nothing is committed here; that remains with the owner of Tr.
void FiyatTanimlariniYaz(fb::Database& Db, fb::Transaction& Tr, const QString& StokKodu,
                         std::vector<TFiyatTanimi>& Tanimlar) {
    const QString kod = StokKodu.trimmed();
    fb::Statement sil(&Db, &Tr);
    sil.SetSQL(QStringLiteral("DELETE FROM STOK_FIYATLAR WHERE STOK_KODU = :STOK_KODU"));
    P(sil, QStringLiteral("STOK_KODU"))->SetAsString(kod);
    sil.ExecQuery();
    fb::Statement ekle(&Db, &Tr);
    ekle.SetSQL(kEkle);
    for (TFiyatTanimi& f : Tanimlar) {
        P(ekle, QStringLiteral("STOK_KODU"))->SetAsString(kod);
        tanimYaz(ekle, f);
        // Unlike FiyatTanimiKaydet, this keeps the flag of each definition, so inactive ones
        // remain inactive after the rewrite.
        P(ekle, QStringLiteral("AKTIF"))->SetAsString(f.AKTIF ? QStringLiteral("T") : QStringLiteral("F"));
        ekle.ExecQuery();
        f.ID = Tamsayi(ekle, QStringLiteral("ID"));
        f.STOK_KODU = kod;
        // The statement is run again for the next definition, so the returned row has to be closed
        // first.
        ekle.Close();
    }
}

// ---- the look-up ---------------------------------------------------------------------------------

struct TStokFiyatSorgusu::TIc {
    // The order of these members matters: St is built on Tr, and reverse destruction releases the
    // statement before its transaction.
    fb::Database& Db;
    fb::Transaction Tr;
    fb::Statement St;
    // Pointers into St, found once by Hazirla and not owned here; they are null until the first
    // look-up.
    fb::Param *Kod = nullptr, *Tip = nullptr, *Doviz = nullptr, *Grup = nullptr, *Tarih = nullptr;
    fb::Field *Fiyat = nullptr, *ParaBirimi = nullptr;
    explicit TIc(fb::Database& D) : Db(D), Tr(&D), St(&D, &Tr) {
        Tr.TRParams = fb::Transaction::ReadParams();
        // Executed, not selected: the one answer comes back without a cursor to open and close.
        St.SetSQL(QStringLiteral(
            "EXECUTE PROCEDURE STOK_FIYATI(:STOKKODU, :FIYATTIPI, :DOVIZCINSI, :FIYATGRUBU, :TARIH)"));
    }
    // Called from Bul after the transaction has started, since Firebird prepares a statement
    // within one. Kod doubles as the sign that the names have been looked up, so later calls
    // return at once.
    void Hazirla() {
        if (Kod) return;
        Kod = St.ParamByName(QStringLiteral("STOKKODU"));
        Tip = St.ParamByName(QStringLiteral("FIYATTIPI"));
        Doviz = St.ParamByName(QStringLiteral("DOVIZCINSI"));
        Grup = St.ParamByName(QStringLiteral("FIYATGRUBU"));
        Tarih = St.ParamByName(QStringLiteral("TARIH"));
        Fiyat = St.FieldByName(QStringLiteral("FIYAT"));
        ParaBirimi = St.FieldByName(QStringLiteral("PARA_BIRIMI"));
    }
};

TStokFiyatSorgusu::TStokFiyatSorgusu(fb::Database& Db) : d(std::make_unique<TIc>(Db)) {}

TStokFiyatSorgusu::~TStokFiyatSorgusu() {
    // A reading keeps nothing: an end that cannot be made is left to the transaction's own release.
    try {
        // An exception leaving a destructor would end the program, which is why the commit is
        // wrapped.
        if (d->Tr.InTransaction()) d->Tr.Commit();
    } catch (...) {
    }
}

TStokFiyati TStokFiyatSorgusu::Bul(const QString& StokKodu, int32_t FiyatTipi, int32_t DovizCinsi,
                                   const Variant& FiyatGrubu, TDateTime Tarih) {
    // The first call starts the transaction and later ones reuse it until the object is destroyed,
    // so a series of look-ups pays for the set-up once.
    if (!d->Tr.InTransaction()) d->Tr.StartTransaction();
    d->Hazirla();
    d->Kod->SetAsString(StokKodu.trimmed());
    d->Tip->SetAsInteger(FiyatTipi);
    d->Doviz->SetAsInteger(DovizCinsi);
    // Null and empty text are different requests: Null clears the parameter, while an empty group
    // is sent as an empty string.
    if (FiyatGrubu.isNull())
        d->Grup->Clear();
    else
        d->Grup->SetAsString(FiyatGrubu.toString().trimmed());
    if (Tarih.isEmpty())
        d->Tarih->Clear();
    else
        d->Tarih->SetAsDate(Tarih);
    d->St.ExecQuery();
    TStokFiyati r;
    r.Fiyat = AlanOkuma::Ondalik(d->Fiyat);
    // A negative currency number is turned into 0.
    r.ParaBirimi = std::max(0, AlanOkuma::Tamsayi(d->ParaBirimi));
    return r;
}

// Sets up and ends a transaction for this one answer; a loop over many items is better served by
// one TStokFiyatSorgusu.
TStokFiyati StokFiyati(fb::Database& Db, const QString& StokKodu, int32_t FiyatTipi, int32_t DovizCinsi,
                       const Variant& FiyatGrubu, TDateTime Tarih) {
    TStokFiyatSorgusu q(Db);
    return q.Bul(StokKodu, FiyatTipi, DovizCinsi, FiyatGrubu, Tarih);
}

// ---- the price list --------------------------------------------------------------------------------

TFiyatListesiSatiri FiyatListesiSatiriOku(fb::Statement& s, const QString& StokKoduAlani) {
    TFiyatListesiSatiri l;
    // A Null ID comes from a left join that found no definition; the definition then keeps its
    // defaults with ID -1.
    if (!s.FieldByName(QStringLiteral("ID"))->IsNull())
        l.Tanim = tanimOku(s);
    else
        l.Tanim.ID = -1;
    l.STOKID = Tamsayi(s, QStringLiteral("STOKID"));
    // The caller names the code column because a joined row can hold two: in FiyatListesiOku the
    // definition's STOK_KODU is Null for a card without one, and the card's own is called
    // STOKKODU.
    l.STOK_KODU = Metin(s, StokKoduAlani);
    l.STOK_ADI = Metin(s, QStringLiteral("STOK_ADI"));
    l.BIRIM = Metin(s, QStringLiteral("BIRIM"));
    l.STOK_KOD_FIRMA = Metin(s, QStringLiteral("STOK_KOD_FIRMA"));
    const QString kd = Metin(s, QStringLiteral("KDV_DAHIL"));
    // Any filled value other than "F" counts as VAT included; an empty one does not.
    l.KdvDahil = !kd.isEmpty() && kd != QLatin1String("F");
    return l;
}

// The filters stand in the join condition, not in WHERE, so a card whose definitions all fail them
// still yields one row with an empty definition. TanimsizKartlar decides whether such rows are
// shown. Cards not marked PASIF = 'F' are left out in either case.
std::vector<TFiyatListesiSatiri> FiyatListesiOku(fb::Database& Db, const TFiyatFiltresi& F,
                                                 bool TanimsizKartlar) {
    std::vector<TFiyatListesiSatiri> r;
    TIslemKapsami k(Db, nullptr, false);
    fb::Statement s(&Db, &k.Tr());
    // Every filter is a bound value that is either in force or Null.
    s.SetSQL(QStringLiteral(
        "SELECT S.ID AS STOKID, S.STOK_KODU AS STOKKODU, S.STOK_ADI, S.BIRIM, S.KDV_DAHIL, S.STOK_KOD_FIRMA, "
        "F.* "
        "FROM STOK S LEFT JOIN STOK_FIYATLAR F ON F.STOK_KODU = S.STOK_KODU "
        "AND (F.STOK_KODU = CAST(:STOKKOD AS VARCHAR(30)) OR CAST(:STOKKOD AS VARCHAR(30)) IS NULL) "
        "AND (F.AKTIF = CAST(:AKTIF AS VARCHAR(1)) OR CAST(:AKTIF AS VARCHAR(1)) IS NULL) "
        "AND (F.FIYAT_GRUBU = CAST(:FIYAT_GRUBU AS VARCHAR(30)) OR CAST(:FIYAT_GRUBU AS VARCHAR(30)) IS "
        "NULL) "
        "AND (F.BASLANGIC_TARIHI >= CAST(:BASLANGIC AS DATE) OR CAST(:BASLANGIC AS DATE) IS NULL) "
        "AND (F.BITIS_TARIHI <= CAST(:BITIS AS DATE) OR CAST(:BITIS AS DATE) IS NULL) "
        "WHERE S.PASIF = 'F' AND (F.ID > 0 OR CAST(:TANIMSIZ AS INTEGER) = 1) ORDER BY S.STOK_ADI, F.ID"));
    MetinYaz(s, QStringLiteral("STOKKOD"), F.StokKodu.trimmed());
    MetinYaz(s, QStringLiteral("AKTIF"), F.Aktif == QLatin1String("N") ? QString() : F.Aktif);
    MetinYaz(s, QStringLiteral("FIYAT_GRUBU"), F.FiyatGrubu.trimmed());
    TarihYaz(s, QStringLiteral("BASLANGIC"), F.Baslangic);
    TarihYaz(s, QStringLiteral("BITIS"), F.Bitis);
    // With 0 the test F.ID > 0 drops rows without a definition, and the left join acts like an
    // inner one; with 1 they stay.
    P(s, QStringLiteral("TANIMSIZ"))->SetAsInteger(TanimsizKartlar ? 1 : 0);
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        r.push_back(FiyatListesiSatiriOku(s, QStringLiteral("STOKKODU")));
    }
    s.Close();
    k.Bitir();
    return r;
}

} // namespace StokFiyatlari
