/*
 * Shows the movements of one cheque or note and opens the slip behind the chosen row. The
 * constructor sets up columns, display texts, header labels and buttons once. Listele then runs
 * the movement query for an id and kind and fills the labels from a separate read, and Execute
 * adds the focus and shows the form. One instance serves all callers, so whatever depends on the
 * document is set again in Listele.
 */
#include "modules/cheques/screens/Form_CekHareketleri.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/cheques/KambiyoHareketleri.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "platform/ui/Editors.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>

using namespace MurvaExpress;

namespace {

constexpr TListeSutunu kSutunlar[] = {
    {"Sira", u"Sıra", "String", true, true, 50},
    {"TARIH", u"Tarih", "Date", true, false, 90},
    {"ISLEM_KODU", u"İşlem Türü", "Integer", true, false, 160},
    {"ID", u"Kayıt No", "Integer"},
    {"ISLEM_ID", u"İşlem No", "Integer"},
    {"VADE", u"Vadesi", "Date", true, false, 90},
    {"BELGE_NO", u"Bordro No"},
    {"GIREN_MIKTAR", u"Miktar", "Float"},
    {"ACIKLAMA", u"Açıklama", "String", true, false, 200},
    {"ORJINAL_DOVIZ", u"Orjinal Belge", "Integer"},
    {"BORC", u"Borç", "Currency"},
    {"ALACAK", u"Alacak", "Currency"},
    {"DOVIZ_CINSI", u"Döviz", "Integer"},
    {"DOVIZLI_BORC", u"Döviz Borç", "Currency"},
    {"DOVIZLI_ALACAK", u"Döviz Alacak", "Currency"},
    {"KAMBIYO_ID", u"Kambiyo No", "Integer", false},
    {"TABLO_KODU", u"Tablo Kodu", "Integer", false},
    {"CARI_KOD", u"Cari Kodu", "String", false},
    {"BANKA_KOD", u"Banka Kodu", "String", false},
    {"KASA_KOD", u"Kasa Kodu", "String", false},
    {"DOVIZ_KURU", u"Döviz Kuru", "Float", false},
};

} // namespace

TCekHareketleri_Sanal::TCekHareketleri_Sanal(QWidget* parent)
    : TBazListeFormu(QStringLiteral("ISLEMLER"), QStringLiteral("grKambiyoHareketleri"), parent) {
    setObjectName(QStringLiteral("CekHareketleri_Sanal"));
    setWindowTitle(QStringLiteral("KAMBİYO EVRAĞINA AİT HAREKETLER LİSTESİ"));
    SutunlariKur(kSutunlar);
    TcxGridTableView* g = Grid();
    // Columns are looked up by the grid's object name followed by the field name, so a renamed
    // field has to change in the column table and here.
    const QString ad = g->objectName();
    // The row's place on the screen, also after a sort (a document has a handful of slips).
    g->ColumnByName(ad + QStringLiteral("Sira"))->OnGetDisplayText = [g](TcxGridColumn*, int Kayit,
                                                                         QString& Metin) {
        // The handler is given a record index, while the number wanted is the place on the screen.
        // The loop looks for the row that holds this record: row 0 shows "1.", row 4 shows "5.". A
        // record without a row keeps the cleared text.
        Metin.clear();
        for (int r = 0; r < g->RowCount(); ++r)
            if (g->RowRecordIndex(r) == Kayit) Metin = QString::number(r + 1) + u'.';
    };
    TcxGridColumn* tur = g->ColumnByName(ad + QStringLiteral("ISLEM_KODU"));
    tur->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tur->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
        bool sayi = false;
        const int n = Metin.toInt(&sayi);
        // Text that is not a whole number, such as an empty cell, is left as it came.
        if (sayi) Metin = IslemKoduMetni(TIslemKodlari(n));
    };
    for (const char* c : {"BORC", "ALACAK", "DOVIZLI_BORC", "DOVIZLI_ALACAK"})
        g->ColumnByName(ad + QLatin1String(c))->SetDisplayFormat(QStringLiteral(",0.00;-,0.00"));
    // Sorting by date keeps the slips of one date in their order, in the same direction.
    connect(g->Site()->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] {
        // Queued, so that a sort set by the same click is already in place when it is read,
        // whatever the order in which the handlers run.
        QMetaObject::invokeMethod(
            this,
            [this] {
                TcxGridTableView* v = Grid();
                TcxGridColumn* tarih = v->ColumnByName(v->objectName() + QStringLiteral("TARIH"));
                TcxGridColumn* islem = v->ColumnByName(v->objectName() + QStringLiteral("ISLEM_ID"));
                // Acts only while the date is the sole sort column. The slip id then becomes the
                // second key in the date's direction; a sort by another column, or by several, is
                // left alone.
                if (v->SortedColumnCount() == 1 && v->SortedColumns(0) == tarih)
                    islem->SetSortOrder(tarih->SortOrder());
            },
            Qt::QueuedConnection);
    });

    fVade = new TcxLabel(this);
    fVade->setObjectName(QStringLiteral("aVade"));
    fBelgeNo = new TcxLabel(this);
    fBelgeNo->setObjectName(QStringLiteral("aBelgeNo"));
    fTutar = new TcxLabel(this);
    fTutar->setObjectName(QStringLiteral("aTutar"));
    for (TcxLabel* l : {fVade, fBelgeNo, fTutar})
        UstBolum()->addWidget(l, 1);

    Dugme(QStringLiteral("btnTamam"), QStringLiteral("&Tamam"), [this] { SatiriAc(); });
    Dugme(QStringLiteral("btnIptal"), QStringLiteral("&İptal"), [this] { reject(); });
    resize(900, 420);
}

void TCekHareketleri_Sanal::Listele(int KambiyoID, int KambiyoTuru) {
    TvxVeriBaglantisi* b = Baglanti();
    // The link may still hold the rows of the document shown before, so it is closed before the
    // SQL and its parameters change.
    b->AciksaKapat();
    b->SetSerbestSQL(true);
    b->SetSQL({KambiyoHareketleri::HareketSorgusu()});
    b->Parametre(QStringLiteral("KAMBIYO_ID"))->SetAsInteger(KambiyoID);
    b->Parametre(QStringLiteral("TABLO_KODU"))->SetAsInteger(KambiyoTuru);
    Hazirla();
    // Without an open company database the texts are made from a default header. The labels are
    // thus written in either case and do not keep those of the previous document.
    const KambiyoHareketleri::TBaslikMetinleri m = KambiyoHareketleri::BaslikMetinleri(
        Kitaplik::Oturum().FirmaVeritabani
            ? KambiyoHareketleri::BaslikOku(*Kitaplik::Oturum().FirmaVeritabani, KambiyoID, KambiyoTuru)
            : KambiyoHareketleri::TKambiyoBasligi());
    fVade->SetCaption(m.Vade);
    fBelgeNo->SetCaption(m.BelgeNo);
    fTutar->SetCaption(m.Tutar);
}

void TCekHareketleri_Sanal::Execute(int KambiyoID, int KambiyoTuru) {
    Listele(KambiyoID, KambiyoTuru);
    Grid()->setFocus();
    Goster();
}

void TCekHareketleri_Sanal::SatiriAc() {
    if (OdakKaydi() < 0) return;
    // Both values are read before accept() ends the list, while the focused row can still be asked
    // for them.
    const int islemID = OdakDegeri(QStringLiteral("ISLEM_ID")).toInt();
    const int islemKodu = OdakDegeri(QStringLiteral("ISLEM_KODU")).toInt();
    accept();
    BelgeAcici::SatirBelgesiniAc(islemID, islemKodu, Grid());
}

TCekHareketleri_Sanal* CekHareketleri_SanalOrnegi() {
    // Built on first use without a parent and kept for the rest of the run, so columns and
    // handlers are set up once.
    static TCekHareketleri_Sanal* liste = new TCekHareketleri_Sanal;
    return liste;
}
