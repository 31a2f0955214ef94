/*
 * Lets a slip pick cheques or notes from the result of a query its caller supplies. One class
 * serves both lists: the constructor's flag selects names, title and columns, and the two
 * functions at the end each keep one instance. Listele runs the query, drops the documents the
 * slip already has and shows the amount columns that suit the currency; Execute also shows the
 * form. Secilenler reads the grid itself and keeps no copy, so it has to be called before the next
 * Listele.
 */
#include "modules/cheques/screens/Form_CekListe.h"

#include "core/lib/KitaplikOturum.h"
#include "modules/cheques/KambiyoKurallari.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/VeriBaglantisi.h"

#include <QPointer>

using namespace MurvaExpress;

namespace {

// The code below looks up ID, SONDURUM, KAMBIYO_TURU, TUTAR, DOVIZ_TUTAR and DOVIZ_KURU by name,
// so these must stay both in this table and in the notes' one.
constexpr TListeSutunu kSutunlar[] = {
    {"ID", u"Kayıt No", "Integer"},
    {"BELGE_NO", u"Çek No"},
    {"SONDURUM", u"Durumu", "Integer", true, false, 120},
    {"VADESI", u"Vadesi", "Date", true, false, 90},
    {"BANKA", u"Bankası"},
    {"SUBE", u"Şubesi"},
    {"CARI_KOD", u"Alınan Cari"},
    {"BANKA_KOD", u"Verilen Banka"},
    {"CIRO_KOD", u"Ciro Edilen Cari"},
    {"KESIDE_YERI", u"Keşide Yeri"},
    {"KESIDECI", u"Keşideci"},
    {"CIRO_EDEN", u"Ciro Eden"},
    {"HESAP_NO", u"Hesap No"},
    {"TUTAR", u"Tutar", "Currency"},
    {"DOVIZ_TUTAR", u"Döviz Tutar", "Currency"},
    {"DOVIZ_KURU", u"Döviz Kuru", "Float"},
    {"DOVIZ_CINSI", u"Döviz Cinsi", "Integer"},
    {"KAMBIYO_TURU", u"Kambiyo Türü", "Integer", false},
    {"NOTLAR", u"Notlar", "String", false},
};

// The notes' own list: who is to pay each note, its guarantor and court.
constexpr TListeSutunu kSenetSutunlari[] = {
    {"ID", u"Kayıt No", "Integer"},
    {"BELGE_NO", u"Senet No"},
    {"SONDURUM", u"Durumu", "Integer", true, false, 120},
    {"VADESI", u"Vadesi", "Date", true, false, 90},
    {"ODEYECEK_UNVAN", u"Ödeyecek"},
    {"ODEYECEK_TELEFON", u"Ödeyecek Telefon"},
    {"CARI_KOD", u"Alınan Cari", "String", false},
    {"BANKA_KOD", u"Banka Kodu", "String", false},
    {"KASA_KOD", u"Kasa Kodu", "String", false},
    {"CIRO_KOD", u"Ciro Edilen Cari", "String", false},
    {"CIRO_EDEN", u"Ciro Eden", "String", false},
    {"ORJINAL_BELGE", u"Orjinal Belge", "Integer", false},
    {"TUTAR", u"Tutar", "Currency"},
    {"DOVIZ_TUTAR", u"Döviz Tutar", "Currency"},
    {"NOTLAR", u"Notlar", "String", false},
    {"KAMBIYO_TURU", u"Kambiyo Türü", "Integer", false},
    {"MAHKEME", u"Mahkeme", "String", false},
    {"ODEYECEK_ADRES", u"Ödeyecek Adres", "String", false},
    {"ODEYECEK_VERGITC", u"Ödeyecek Vergi Tc No", "String", false},
    {"KEFIL_UNVAN", u"Kefil Unvan", "String", false},
    {"KEFIL_ADRES", u"Kefil Adres", "String", false},
    {"KEFIL_TELEFON", u"Kefil Telefon", "String", false},
    {"KEFIL_VERGITC", u"Kefil Vergi Tc No", "String", false},
    {"DOVIZ_KURU", u"Döviz Kuru", "Float"},
    {"DOVIZ_CINSI", u"Cinsi", "Integer"},
};

} // namespace

TCekListe_Sanal::TCekListe_Sanal(bool Senet, QWidget* parent)
    : TBazListeFormu(QStringLiteral("KAMBIYO"),
                     Senet ? QStringLiteral("grSenetListesi") : QStringLiteral("grKabiyoListesi"), parent) {
    setObjectName(Senet ? QStringLiteral("SenetListe_Sanal") : QStringLiteral("CekListe_Sanal"));
    setWindowTitle(Senet ? QStringLiteral("SENET LİSTE") : QStringLiteral("KAMBİYO EVRAKLARI"));
    if (Senet)
        SutunlariKur(kSenetSutunlari);
    else
        SutunlariKur(kSutunlar);
    TcxGridTableView* g = Grid();
    g->SetMultiSelect(true);
    TcxGridColumn* durum = g->ColumnByName(g->objectName() + QStringLiteral("SONDURUM"));
    durum->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    durum->OnGetDisplayText = [g](TcxGridColumn*, int Kayit, QString& Metin) {
        bool sayi = false;
        const int n = Metin.toInt(&sayi);
        if (!sayi) return;
        // The kind comes from the row itself, because the wording of a state depends on whether
        // the document is a note.
        const int tur =
            g->Value(Kayit, g->ColumnByName(g->objectName() + QStringLiteral("KAMBIYO_TURU"))->Index())
                .toInt();
        Metin = KambiyoKurallari::DurumSeciciMetni(n, KambiyoKurallari::SenetMi(tur));
    };
    for (const char* c : {"TUTAR", "DOVIZ_TUTAR"})
        g->ColumnByName(g->objectName() + QLatin1String(c))->SetDisplayFormat(QStringLiteral(",0.00;-,0.00"));
    Dugme(QStringLiteral("btnTamam"), QStringLiteral("&Tamam"), [this] { Sec(); });
    Dugme(QStringLiteral("btnIptal"), QStringLiteral("&İptal"), [this] { reject(); });
    resize(1000, 460);
}

void TCekListe_Sanal::Listele(const KambiyoBordrosu::TSecimSorgusu& Sorgu, int OrjinalBelge) {
    TvxVeriBaglantisi* b = Baglanti();
    b->AciksaKapat();
    b->SetSerbestSQL(true);
    b->SetSQL({Sorgu.Sql});
    for (const auto& [ad, deger] : Sorgu.Parametreler) {
        // Whole numbers are bound as integers and every other type as text, so a value of another
        // type needs a string form the database can convert.
        if (deger.typeId() == QMetaType::Int)
            b->Parametre(ad)->SetAsInteger(deger.toInt());
        else
            b->Parametre(ad)->SetAsString(deger.toString());
    }
    Hazirla();
    TcxGridTableView* g = Grid();
    const int id = g->ColumnByName(g->objectName() + QStringLiteral("ID"))->Index();
    // Runs from the last record to the first because a deletion moves the later ones down. Going
    // upwards, deleting record 2 would put the former record 3 in its place and the loop would
    // step over it.
    for (int r = g->RecordCount() - 1; r >= 0; --r)
        if (EklenenKayitlar.contains(g->Value(r, id).toInt())) g->DeleteRecord(r);
    // Set on every call, in both directions, since the reused form still has the columns of its
    // last use: 1 shows rate and currency amount and hides the local amount, another value does
    // the reverse.
    const bool doviz = OrjinalBelge == 1;
    g->ColumnByName(g->objectName() + QStringLiteral("DOVIZ_KURU"))->SetVisible(doviz);
    g->ColumnByName(g->objectName() + QStringLiteral("DOVIZ_TUTAR"))->SetVisible(doviz);
    g->ColumnByName(g->objectName() + QStringLiteral("TUTAR"))->SetVisible(!doviz);
}

bool TCekListe_Sanal::Execute(const KambiyoBordrosu::TSecimSorgusu& Sorgu, int OrjinalBelge) {
    Listele(Sorgu, OrjinalBelge);
    Grid()->setFocus();
    return Goster();
}

QList<int> TCekListe_Sanal::Secilenler() const {
    TcxGridTableView* g = Grid();
    const int id = g->ColumnByName(g->objectName() + QStringLiteral("ID"))->Index();
    QList<int> r;
    for (int i = 0; i < g->SelectedRecordCount(); ++i)
        r << g->Value(g->SelectedRecordIndex(i), id).toInt();
    // A focused index below zero means there is no row, so the result can be empty and callers
    // have to allow for that.
    if (r.isEmpty() && g->FocusedRecordIndex() >= 0) r << g->Value(g->FocusedRecordIndex(), id).toInt();
    return r;
}

TCekListe_Sanal* CekListe_SanalOrnegi() {
    // The QPointer turns null when the form is deleted elsewhere; the next call then builds a new
    // one instead of returning a dangling pointer.
    static QPointer<TCekListe_Sanal> ornek;
    if (!ornek) ornek = new TCekListe_Sanal;
    return ornek;
}

TCekListe_Sanal* SenetListe_SanalOrnegi() {
    static QPointer<TCekListe_Sanal> ornek;
    // The notes need an instance of their own because the columns are chosen once, in the
    // constructor.
    if (!ornek) ornek = new TCekListe_Sanal(true);
    return ornek;
}
