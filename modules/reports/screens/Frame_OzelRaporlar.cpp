/*
 * Builds the filter band from one table, turns a picked report into query text and runs that text
 * into a grid whose columns come from the result. Control passes in three steps: a click in the
 * list fills aSorgu_GY through RaporSecildi, SorguyuAc may open that text for editing, and the
 * prepare command runs whatever it then holds through OzelRaporCalistir. Filtreler is read when
 * the text is made and again when it runs, so a filter changed in between reaches the parameters
 * but not the text.
 */
#include "modules/reports/screens/Frame_OzelRaporlar.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/reports/screens/ListeBaskisi.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace RaporCercevesi;

TOzelRaporlar::TOzelRaporlar(QWidget* Parent)
    : TRaporCercevesi(QStringLiteral("ÖZEL RAPORLAR"), QStringLiteral("Özel Rapor"),
                      TFrameKomutlari{fkHazirla, fkYazdir}, Parent) {
    setObjectName(QStringLiteral("TOzelRaporlar"));
    // Every automatic print option: print, send, e-mail and direct print of the grid.
    FrameKontrol1->YazdirmaAyarlari.OtomatikEPosta = true;
    FrameKontrol1->YazdirmaAyarlari.OtomatikDirektYazdir = true;
    using T = TOzelRaporlar;
    const auto kod = [](QWidget* Sahip) -> QWidget* {
        auto* e = new KodGirisi::TvxKodEdit(Sahip);
        e->Properties()->MaxLength = 20;
        return e;
    };
    const auto etiket = [](QWidget* Sahip) -> QWidget* { return new TcxLabel(Sahip); };
    static constexpr const char16_t* kOzel = u"ÖZEL KODLAR";
    static constexpr const char16_t* kRapor = u"Rapor Listesi";
    // The order of this table matters: the constructor later fetches the editors that have no
    // member here by index, 4 to 11 for the four code and label pairs, 12 to 14 for the list, the
    // button and the query text. A row inserted above them shifts those indexes.
    static const TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aCariKodu, .Grup = u"Cari Hesap", .Baslik = u"Cari Kodu", .Degisince = fdYok},
        {.Uye = &T::aUnvan, .Grup = u"Cari Hesap", .Degisince = fdYok},
        {.Uye = &T::aTarihAraligi,
         .Grup = u"Tarih Aralığı",
         .Varsayilan = MurvaExpress::tadTumKayitlar,
         .Degisince = fdYok},
        {.Uye = &T::aVadeAraligi,
         .Grup = u"Vade Aralığı",
         .Varsayilan = MurvaExpress::tadTumKayitlar,
         .Degisince = fdYok},
        {.Grup = kOzel, .Baslik = u"Özel Kod 1 :", .Degisince = fdYok, .Olustur = kod},
        {.Grup = kOzel, .Degisince = fdYok, .Olustur = etiket},
        {.Grup = kOzel, .Baslik = u"Özel Kod 2 :", .Degisince = fdYok, .Olustur = kod},
        {.Grup = kOzel, .Degisince = fdYok, .Olustur = etiket},
        {.Grup = kOzel, .Baslik = u"Özel Kod 3 :", .Degisince = fdYok, .Olustur = kod},
        {.Grup = kOzel, .Degisince = fdYok, .Olustur = etiket},
        {.Grup = kOzel, .Baslik = u"Özel Kod 4 :", .Degisince = fdYok, .Olustur = kod},
        {.Grup = kOzel, .Degisince = fdYok, .Olustur = etiket},
        {.Grup = kRapor,
         .Degisince = fdYok,
         .Olustur = [](QWidget* Sahip) -> QWidget* {
             auto* l = new QListWidget(Sahip);
             for (const OzelRaporlar::TRapor& r : OzelRaporlar::Raporlar()) {
                 auto* oge = new QListWidgetItem(QString::fromUtf16(r.Baslik), l);
                 // The report's Durum travels with the item, so RaporSecildi finds the query by
                 // this number and not by the row or the caption.
                 oge->setData(Qt::UserRole, r.Durum);
             }
             l->setMaximumHeight(80);
             return l;
         }},
        {.Grup = kRapor,
         .Degisince = fdYok,
         .Olustur = [](QWidget* Sahip) -> QWidget* {
             auto* b = new QPushButton(QStringLiteral("Sorgu Cümlesi  - Değiştir"), Sahip);
             b->setFlat(true);
             return b;
         }},
        {.Grup = kRapor,
         .Degisince = fdYok,
         .Olustur = [](QWidget* Sahip) -> QWidget* {
             auto* t = new QPlainTextEdit(Sahip);
             t->setEnabled(false);
             t->setMaximumHeight(80);
             return t;
         }},
    };
    FiltreBandiKur(*this, kKriterler);
    aCariKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        KodGirisi::CariKoduKontrolEt(aCariKodu, aUnvan, {});
    };
    aCariKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        Kitaplik::TCariKaydi k;
        KodGirisi::CariKoduListedenSec(aCariKodu, aUnvan, k);
    };
    const TGrupTuru turler[4] = {gtOzelKod, gtOzelKod2, gtOzelKod3, gtOzelKod4};
    for (int i = 0; i < 4; ++i) {
        // Code editors sit at even places with their labels right after them: i = 2 gives rows 8
        // and 9, the pair of Özel Kod 3, with gtOzelKod3 as its group.
        auto* e = FiltreEditoru<KodGirisi::TvxKodEdit>(kKriterler[4 + 2 * i]);
        auto* ad = FiltreEditoru<TcxLabel>(kKriterler[5 + 2 * i]);
        const TGrupTuru tur = turler[i];
        // The pointers and the group are captured by value, since the locals e, ad and tur are
        // gone by the time the handler runs.
        e->OnExit = [e, ad, tur](KodGirisi::TvxKodEdit*) { KodGirisi::GrupKoduKontrolEt(e, ad, tur, {}); };
        e->Properties()->OnButtonClick = [e, ad, tur](TcxCustomEdit*, int) {
            KodGirisi::GrupKoduListedenSec(e, ad, tur, {});
        };
        aOzelKod[i] = e;
    }
    aRaporlistesi = FiltreEditoru<QListWidget>(kKriterler[12]);
    cxLabel1 = FiltreEditoru<QPushButton>(kKriterler[13]);
    aSorgu_GY = FiltreEditoru<QPlainTextEdit>(kKriterler[14]);
    connect(aRaporlistesi, &QListWidget::itemClicked, this, [this] { RaporSecildi(); });
    connect(cxLabel1, &QPushButton::clicked, this, [this] { SorguyuAc(); });
    FrameKontrol1->OnKomutHazirla = [this](QObject*) {
        // Text made of spaces and line breaks alone counts as empty too.
        if (aSorgu_GY->toPlainText().trimmed().isEmpty()) {
            Kitaplik::EkranArayuzu().MesajPenceresi(
                Variant(QStringLiteral("Lütfen Listeden bir rapor seçiniz...")), QStringLiteral("UYARI"),
                Kitaplik::mrTamam1, Kitaplik::TMesajDugmeleri{Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
            return;
        }
        OzelRaporCalistir();
    };
    // The result is looked at, never edited.
    Grid()->SetEditing(false);
    ListeBaskisi::Bagla(*this, {});
}

OzelRaporlar::TFiltreler TOzelRaporlar::Filtreler() const {
    OzelRaporlar::TFiltreler f;
    f.CariKodu = aCariKodu->EditText().trimmed();
    for (int i = 0; i < 4; ++i)
        f.OzelKod[i] = aOzelKod[i]->EditText().trimmed();
    f.Tarih1 = aTarihAraligi->GetBaslangic();
    f.Tarih2 = aTarihAraligi->GetBitis();
    f.Vade1 = aVadeAraligi->GetBaslangic();
    f.Vade2 = aVadeAraligi->GetBitis();
    return f;
}

void TOzelRaporlar::RaporSecildi() {
    const OzelRaporlar::TFiltreler f = Filtreler();
    // A range is compared only when both its ends are set, so an open-ended one passes, as does a
    // single day with equal ends. On a refusal the earlier query text stays as it was.
    if ((!f.Tarih1.isEmpty() && !f.Tarih2.isEmpty() && f.Tarih1 > f.Tarih2) ||
        (!f.Vade1.isEmpty() && !f.Vade2.isEmpty() && f.Vade1 > f.Vade2)) {
        Uyari(QStringLiteral("Başlangıç tarihi bitiş tarihinden büyük olamaz."));
        return;
    }
    QListWidgetItem* oge = aRaporlistesi->currentItem();
    // Replaces the whole text, including any change typed into it. With no current item the text
    // becomes empty, which the prepare command then turns away.
    aSorgu_GY->setPlainText(oge ? OzelRaporlar::RaporSorgusu(oge->data(Qt::UserRole).toInt(), f) : QString());
}

void TOzelRaporlar::SorguyuAc() {
    if (!Yetkili(YetkiKontrol::ytErisim, SqlKonsoluEkrani)) return;
    if (!Soru(QStringLiteral(
                  "Sorgu cümlesini değiştirmek istediğinize eminmisiniz. SQL bilginiz yoksa yapacağınız "
                  "işlem veri kaybına sebeb olabilir. Yinede Devam Etmek İstiyormusunuz."),
              QStringLiteral("SORGU DEĞİŞTİR")))
        return;
    aSorgu_GY->setEnabled(true);
}

void TOzelRaporlar::OzelRaporCalistir() {
    Kitaplik::EkranArayuzu().KumSaati(true, QString(), false);
    TcxGridTableView* g = Grid();
    g->BeginUpdate();
    // Rows and columns go before the query runs, because each statement may return other columns.
    // A statement that fails therefore leaves an empty grid, not the former result.
    Temizle();
    g->ClearColumns();
    try {
        const OzelRaporlar::TSonuc s =
            OzelRaporlar::Calistir(Veritabani(), aSorgu_GY->toPlainText(), Filtreler());
        // The statement's own columns, named as it names them.
        QList<TcxGridColumn*> sutunlar;
        for (const QString& ad : s.Sutunlar)
            sutunlar << Sutun(QStringLiteral("grListe") + ad, ad, QString());
        for (const QList<Variant>& satir : s.Satirlar) {
            const int r = SatirEkle();
            // Bounded by both lengths: 5 values against 4 columns write 4 cells, and a row that is
            // too short leaves its last cells unwritten.
            for (int i = 0; i < satir.size() && i < sutunlar.size(); ++i)
                Yaz(r, sutunlar[i], satir[i]);
        }
        g->EndUpdate();
    } catch (const std::exception& e) {
        // The failure path has to close both openings itself: without EndUpdate the BeginUpdate
        // above would stay unmatched, and the hourglass is switched off before the message waits
        // for its answer.
        g->EndUpdate();
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
        // Only a refusal of the statement shows its own text, read as UTF-8; other exceptions
        // caught here give the fixed HataMesaji, so their details do not reach the user.
        const bool reddedildi = dynamic_cast<const OzelRaporlar::ESorguReddedildi*>(&e) != nullptr;
        Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(reddedildi ? QString::fromUtf8(e.what()) : OzelRaporlar::HataMesaji),
            QStringLiteral("HATA"), Kitaplik::mrProblem, Kitaplik::TMesajDugmeleri{Kitaplik::dgTamam},
            Kitaplik::dgTamam, nullptr);
        return;
    }
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
}
