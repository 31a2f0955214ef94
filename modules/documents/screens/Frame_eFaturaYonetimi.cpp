/*
 * Runs the electronic invoice mailboxes: a folder tree picks a page, the page lists invoices in a
 * grid, and buttons sign, send, download, answer or turn invoices back into drafts. A button goes
 * through Komut, which checks the user's right and the action's visibility, clears the cancel flag
 * and turns exceptions into messages. Integrator calls run through TArayuz on a worker thread
 * while the screen keeps processing events. ListeyiYenile fills a page's model and a copy of the
 * same rows in fSatirlar, so one record index addresses both. Member hooks such as Veritabani or
 * AyarlariOku, when set, replace the program's own services.
 */
#include "modules/documents/screens/Frame_eFaturaYonetimi.h"

#include "core/db/KitaplikSorgu.h"
#include "core/lib/Donusumler.h"
#include "core/lib/DonusumlerSistem.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "einvoice/integration/DijitalImza.h"
#include "einvoice/integration/EFaturaGonderimi.h"
#include "einvoice/integration/EFaturaKutusu.h"
#include "modules/documents/EFaturaOnKosullari.h"
#include "modules/documents/TaslakGonderimi.h"
#include "modules/documents/screens/EBelgeGondericisi.h"
#include "modules/documents/screens/EBelgeGorunumleri.h"
#include "platform/ui/ChartControl.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/VxTarihAraligi.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace EntegratorBaglantisi;
using namespace OrtakIslemler;
using Kitaplik::EkranArayuzu;

namespace {

QString S(const char16_t* s) {
    return QString::fromUtf16(s);
}

// Page sets for the Turler field of the column table. They combine with |, so kGelen | kGiden puts
// a column on the inbox and both outboxes.
constexpr unsigned kGelen = MurvaExpress::SutunTurleri(TFatura_eFaturaYonetimi::tabGelenKutusu);
constexpr unsigned kGiden = MurvaExpress::SutunTurleri(TFatura_eFaturaYonetimi::tabGidenKutusu,
                                                       TFatura_eFaturaYonetimi::tabEArsivGidenKutusu);
constexpr unsigned kTaslak = MurvaExpress::SutunTurleri(TFatura_eFaturaYonetimi::tabTaslaklar,
                                                        TFatura_eFaturaYonetimi::tabImzalananlar,
                                                        TFatura_eFaturaYonetimi::tabEArsivTaslaklar);

// The columns of the lists, in order, with the pages that have them (the model reads a column by its
// caption; the grid's columns are named by their place).
const MurvaExpress::TListeSutunu kSutunlar[] = {
    {.Alan = "Sutun",
     .Baslik = u"Seç",
     .Tur = "Boolean",
     .Genislik = 40,
     .Duzenlenir = true,
     .Turler = kTaslak},
    {.Alan = "Sutun", .Baslik = u"Kimlik (ID)", .Tur = "Integer", .Genislik = 110},
    {.Alan = "Sutun", .Baslik = u"UUID", .Genislik = 250},
    {.Alan = "Sutun",
     .Baslik = u"Maliyeden Entegratöre Geliş Tarihi",
     .Genislik = 110,
     .Turler = kGelen | kGiden},
    {.Alan = "Sutun", .Baslik = u"Gönderim Durumu", .Genislik = 110, .Turler = kGelen | kGiden},
    {.Alan = "Sutun", .Baslik = u"Unvan", .Genislik = 180},
    {.Alan = "Sutun", .Baslik = u"T.C. / Vergi No.", .Genislik = 110},
    {.Alan = "Sutun", .Baslik = u"Fatura Profili", .Genislik = 110},
    {.Alan = "Sutun", .Baslik = u"Fatura Tipi", .Genislik = 110},
    {.Alan = "Sutun", .Baslik = u"Fatura No.", .Genislik = 110},
    {.Alan = "Sutun", .Baslik = u"Tarih", .Genislik = 110},
    {.Alan = "Sutun", .Baslik = u"Saat", .Genislik = 110},
    {.Alan = "Sutun", .Baslik = u"Son Ödeme Tarihi", .Genislik = 110},
    {.Alan = "Sutun", .Baslik = u"Para Birimi", .Genislik = 110},
    {.Alan = "Sutun", .Baslik = u"Fatura Toplamı", .Genislik = 110},
    {.Alan = "Sutun",
     .Baslik = u"Seç",
     .Tur = "Boolean",
     .Genislik = 40,
     .Duzenlenir = true,
     .Turler = kGiden},
    {.Alan = "Sutun", .Baslik = u"XML", .Genislik = 40},
    {.Alan = "Sutun", .Baslik = u"Durum", .Genislik = 110, .Turler = kGelen},
};

// The columns of a page, in order.
QStringList Sutunlar(TFatura_eFaturaYonetimi::TSayfa s) {
    // Both the model's columns and the grid's columns come from kSutunlar with the same page
    // filter, so they have the same order and a grid column number can be used as a model column
    // number. "Seç" appears twice in the table, but its two page sets do not overlap, so a page
    // has it at most once.
    QStringList c;
    for (const MurvaExpress::TListeSutunu& k : kSutunlar)
        if (MurvaExpress::TurunSutunu(k, int(s))) c << QString::fromUtf16(k.Baslik);
    return c;
}

// The page's rows: kind and structure.
std::pair<int, int> Klasor(TFatura_eFaturaYonetimi::TSayfa s) {
    // The first number is 0 for e-invoice and 1 for e-archive; the second is 0 for drafts, 1 for
    // signed, 2 for sent and 3 for received. The e-archive drafts are therefore {1, 0}. The
    // summary page has no rows and gives -1, which ListeyiYenile takes as "nothing to load".
    switch (s) {
    case TFatura_eFaturaYonetimi::tabGelenKutusu:
        return {0, 3};
    case TFatura_eFaturaYonetimi::tabTaslaklar:
        return {0, 0};
    case TFatura_eFaturaYonetimi::tabImzalananlar:
        return {0, 1};
    case TFatura_eFaturaYonetimi::tabGidenKutusu:
        return {0, 2};
    case TFatura_eFaturaYonetimi::tabEArsivTaslaklar:
        return {1, 0};
    case TFatura_eFaturaYonetimi::tabEArsivGidenKutusu:
        return {1, 2};
    default:
        return {-1, -1};
    }
}

QString TarihMetni(TDateTime t) {
    // An unset date shows as an empty cell instead of a meaningless day.
    return Donusumler::TarihDoluMu(t) ? t.toQDate().toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// The two standard profiles by short names on the draft lists.
QString ProfilMetni(const QString& p) {
    if (p == u"TEMELFATURA") return QStringLiteral("Temel");
    if (p == u"TICARIFATURA") return QStringLiteral("Ticari");
    // Other profiles, export for one, keep their full name, so nothing is hidden from the user.
    return p;
}

// The pictures of the folders, the XML column and the inbox states, from the style the program runs in.
QIcon Resim(QStyle::StandardPixmap Resim) {
    return QApplication::style()->standardIcon(Resim);
}

// An unknown state gives a null icon, and the cell drawing then leaves the cell to the grid.
QIcon DurumResmi(int d) {
    switch (d) {
    case 0:
        return Resim(QStyle::SP_DialogApplyButton);
    case 1:
        return Resim(QStyle::SP_FileDialogNewFolder);
    case 2:
        return Resim(QStyle::SP_DialogSaveButton);
    default:
        return {};
    }
}

QString DurumMetni(int d) {
    switch (d) {
    case 0:
        return S(u"Okundu");
    case 1:
        return S(u"Yeni");
    case 2:
        return S(u"Aktarıldı");
    default:
        return {};
    }
}

} // namespace

// One button command: its page, the test that tells from the integrator settings whether it is
// offered, and the work itself. The button belongs to its page widget, so Dugme is only a
// reference to it. Name is the key: Komut finds the entry by Ad.
struct TFatura_eFaturaYonetimi::TEylem {
    QString Ad, Baslik;
    TSayfa Sayfa;
    std::function<bool(const TEntegratorAyarlari&)> Gorunur;
    std::function<void()> Is;
    QPushButton* Dugme = nullptr;
};

// A list's rows, read by its grid as they are shown: a hundred thousand rows cost no item objects.
class TFatura_eFaturaYonetimi::TKutuModeli final : public QAbstractTableModel {
public:
    // On a page without a "Seç" column indexOf gives -1, and fSec then matches no valid column.
    TKutuModeli(TSayfa Sayfa, QObject* Ust)
        : QAbstractTableModel(Ust), fSayfa(Sayfa), fSutunlar(Sutunlar(Sayfa)),
          fSec(int(fSutunlar.indexOf(S(u"Seç")))) {}
    void Yukle(std::vector<TKutuSatiri> Satirlar) {
        // The reset calls must enclose both changes, because attached views drop their old indexes
        // on them. Marks are sized with the rows and start at 0, so loading a list clears its
        // ticks.
        beginResetModel();
        fSatirlar = std::move(Satirlar);
        fIsaret.assign(fSatirlar.size(), 0);
        endResetModel();
    }
    const std::vector<TKutuSatiri>& Satirlar() const { return fSatirlar; }
    int SecSutunu() const { return fSec; }
    bool Isaretli(size_t r) const { return fIsaret[r] != 0; }
    void Isaretle(size_t r, bool i) {
        fIsaret[r] = i ? 1 : 0;
        // Only the tick cell is announced as changed; the rest of the row does not depend on the
        // mark.
        emit dataChanged(index(int(r), fSec), index(int(r), fSec), {Qt::CheckStateRole});
    }
    void OkunduYap(size_t r) {
        fSatirlar[r].FaturaDurumu = 0;
        // The whole row is announced, since the state shows as a picture, as a text and as the
        // colour of a new invoice.
        emit dataChanged(index(int(r), 0), index(int(r), columnCount() - 1));
    }
    // A valid parent means a question about children, and a flat table has none; Qt expects 0
    // there.
    int rowCount(const QModelIndex& u = {}) const override { return u.isValid() ? 0 : int(fSatirlar.size()); }
    int columnCount(const QModelIndex& u = {}) const override {
        return u.isValid() ? 0 : int(fSutunlar.size());
    }
    QVariant headerData(int b, Qt::Orientation o, int rol) const override {
        if (o == Qt::Horizontal && rol == Qt::DisplayRole && b < int(fSutunlar.size())) return fSutunlar[b];
        return QAbstractTableModel::headerData(b, o, rol);
    }
    QVariant data(const QModelIndex& i, int rol) const override {
        // The range check covers an index made before a reload that left fewer rows.
        if (!i.isValid() || size_t(i.row()) >= fSatirlar.size()) return {};
        const TKutuSatiri& s = fSatirlar[size_t(i.row())];
        if (rol == Qt::CheckStateRole && i.column() == fSec)
            return fIsaret[size_t(i.row())] ? Qt::Checked : Qt::Unchecked;
        // Cells are chosen by caption, not by number, because the same field stands at different
        // positions on different pages. A caption changed in kSutunlar must be changed here too,
        // or the column falls through to the empty value at the end.
        const QString& c = fSutunlar[i.column()];
        if (rol == Qt::DecorationRole) {
            if (c == u"XML" && s.XmlDolu) return fXmlResmi;
            if (c == u"Durum") return DurumResmi(s.FaturaDurumu);
            return {};
        }
        if (rol != Qt::DisplayRole) return {};
        // Only the two draft pages shorten the profile name; the signed, sent and received lists
        // show it as stored.
        const bool taslak = fSayfa == tabTaslaklar || fSayfa == tabEArsivTaslaklar;
        if (c == u"Kimlik (ID)") return s.ID;
        if (c == u"UUID") return s.UUID;
        if (c == S(u"Maliyeden Entegratöre Geliş Tarihi")) return TarihMetni(s.IslemTarihi);
        if (c == S(u"Gönderim Durumu")) return s.GonderimDurumu;
        if (c == u"Unvan") return s.Unvan;
        if (c == u"T.C. / Vergi No.") return s.TcVergiNo;
        if (c == u"Fatura Profili") return taslak ? ProfilMetni(s.Profil) : s.Profil;
        if (c == u"Fatura Tipi") return s.Tip;
        if (c == u"Fatura No.") return s.FaturaNo;
        if (c == u"Tarih") return TarihMetni(s.Tarih);
        if (c == u"Saat") return s.Saat.toQDateTime().time().toString(QStringLiteral("HH:mm:ss"));
        if (c == S(u"Son Ödeme Tarihi")) return TarihMetni(s.SonOdemeTarihi);
        if (c == u"Para Birimi") return s.ParaBirimi;
        if (c == S(u"Fatura Toplamı")) return s.Toplam.toString();
        // The XML column has no text; the picture from the decoration role tells whether a
        // document is stored.
        if (c == u"XML") return QString();
        if (c == u"Durum") return DurumMetni(s.FaturaDurumu);
        return {};
    }

private:
    TSayfa fSayfa;
    QStringList fSutunlar;
    int fSec;
    QIcon fXmlResmi = Resim(QStyle::SP_FileIcon);
    std::vector<TKutuSatiri> fSatirlar;
    std::vector<char> fIsaret;
};

// A list's grid on the kit, reading the rows of its model as they are shown: only "Seç" is edited.
class TFatura_eFaturaYonetimi::TKutuGridi final : public TcxGridTableView {
public:
    // The grid keeps no cell values of its own. RecordCount, Value and SetValue all answer from
    // the model, so the model must outlive the grid's use of it.
    TKutuGridi(TKutuModeli* Model, QWidget* Ust) : TcxGridTableView(Ust), fModel(Model) {
        SetRecordSource(std::make_unique<TcxGridModelSource>(this, Model));
    }
    int RecordCount() const override { return fModel->rowCount(); }
    Variant Value(int Kayit, int Sutun) const override {
        // Out-of-range requests give null. The test for a negative column also has to come before
        // the tick test, since SecSutunu is -1 on a page without ticks.
        if (Kayit < 0 || Kayit >= RecordCount() || Sutun < 0 || Sutun >= fModel->columnCount())
            return Variant::null();
        if (Sutun == fModel->SecSutunu()) return Variant(fModel->Isaretli(size_t(Kayit)));
        const QVariant v = fModel->data(fModel->index(Kayit, Sutun), Qt::DisplayRole);
        // The id stays a number; other cells are passed on as the text the model shows.
        if (v.typeId() == QMetaType::Int) return Variant(v.toInt());
        return Variant(v.toString());
    }
    void SetValue(int Kayit, int Sutun, const Variant& Deger) override {
        // Writes to other columns are ignored, which keeps the listed invoices read-only. A null
        // value counts as unticked.
        if (Sutun == fModel->SecSutunu() && Kayit >= 0 && Kayit < RecordCount())
            fModel->Isaretle(size_t(Kayit), !Deger.isNullOrEmpty() && Deger.toBool());
    }

private:
    TKutuModeli* fModel;
};

// The mailbox engine's caller: integrator calls on a worker thread behind a progress window with
// a cancel button; messages and questions in the program's message box.
class TFatura_eFaturaYonetimi::TArayuz final : public IKutuArayuzu {
public:
    explicit TArayuz(TFatura_eFaturaYonetimi* Ekran) : fEkran(Ekran) {}
    void Ag(const std::function<void()>& Is) override {
        // Called from another thread, or without an application object, the work runs directly:
        // widgets may only be touched from the GUI thread, so no window is shown and no events are
        // processed.
        if (!QApplication::instance() || QThread::currentThread() != QApplication::instance()->thread()) {
            Is();
            return;
        }
        auto islem = ArkaPlanda(*fEkran->fEntegrasyon, [&Is] { Is(); });
        Pencere();
        // The loop leaves only when the work has ended, even after a cancel, which is passed on as
        // a request. Callers depend on this: their lambdas write into local variables by
        // reference, and those must live until the worker is done. Processing events keeps the
        // window painted and its cancel button working.
        while (!islem.Bitti()) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            if (fIptal) islem.Iptal();
            QThread::msleep(5);
        }
        islem.Sonuc();
    }
    void IlerlemeBasla(int Azami) override {
        Pencere();
        // The maximum is at least 1, because a Qt progress bar with the range 0 to 0 shows a busy
        // animation instead of a position.
        fPencere->setMaximum(std::max(1, Azami));
        fPencere->setValue(0);
    }
    void Ilerleme(int Konum, const QString& Metin) override {
        Pencere();
        // Keeps the maximum above the position when more items turn up than announced: position 10
        // of 10 raises the maximum to 11, so the bar does not look finished while work goes on.
        if (Konum >= fPencere->maximum()) fPencere->setMaximum(Konum + 1);
        fPencere->setValue(Konum);
        fPencere->setLabelText(Metin);
        QApplication::processEvents();
    }
    void IlerlemeBitir() override {}
    bool IptalIstendi() override {
        // Clicks on the cancel button are delivered only when events are processed, so they are
        // processed before the flag is read.
        QApplication::processEvents();
        return fIptal;
    }
    void Mesaj(const QString& Baslik, const QString& Metin) override { fEkran->MesajGoster(Baslik, Metin); }
    bool Soru(const QString& Baslik, const QString& Metin) override { return fEkran->SoruSor(Baslik, Metin); }
    // The cancel flag stays set until this call, so each command has to start with it; otherwise
    // an earlier cancel would stop the next command at once.
    void Basla() { fIptal = false; }
    // The window shows itself a moment after its first value: work done sooner would leave it up at
    // 0 % after the end, so its timer is stopped with it (reset) before it is hidden.
    void Bitir() {
        if (!fPencere) return;
        fPencere->reset();
        fPencere->hide();
    }
    bool Iptal() const { return fIptal; }

private:
    void Pencere() {
        // Created at the first need and then reused. It is a child of the screen, which deletes
        // it.
        if (!fPencere) {
            fPencere = new QProgressDialog(fEkran);
            fPencere->setObjectName(QStringLiteral("IslemDurumu"));
            fPencere->setWindowTitle(S(u"E-FATURA"));
            fPencere->setCancelButtonText(S(u"İptal"));
            fPencere->setMinimumDuration(300);
            // Closing and resetting by itself are switched off, as one command may fill the bar
            // several times; the window goes away only in Bitir or on a cancel.
            fPencere->setAutoClose(false);
            fPencere->setAutoReset(false);
            QObject::connect(fPencere, &QProgressDialog::canceled, fEkran, [this] { fIptal = true; });
        }
    }
    TFatura_eFaturaYonetimi* fEkran;
    QProgressDialog* fPencere = nullptr;
    bool fIptal = false;
};

// The test portal is used when the caller asks for it or when the program's arguments do. TArayuz
// only stores the screen's address here, so it can be made before the widgets exist.
TFatura_eFaturaYonetimi::TFatura_eFaturaYonetimi(const TEntegratorAdresleri& Adresler, bool TestPortal)
    : fEntegrasyon(std::make_unique<TEntegrasyon>(
          Adresler, TestPortal || TestPortalKullanilsin(QCoreApplication::arguments()))),
      fArayuz(std::make_unique<TArayuz>(this)) {
    setObjectName(QStringLiteral("Fatura_eFaturaYonetimi"));
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = S(u"E-FATURA YÖNETİMİ");
    FrameKontrol1->RaporAdi = QStringLiteral("EFaturaYonetim");
    FrameKontrol1->AciklamaOnEki = S(u"eFatura Yönetimi");
    FrameKontrol1->Komutlar = {fkHazirla};
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };

    auto* ana = new QHBoxLayout(this);
    auto* bolucu = new QSplitter(this);
    ana->addWidget(bolucu);
    trKlasorler = new QTreeWidget(bolucu);
    trKlasorler->setObjectName(QStringLiteral("trKlasorler"));
    trKlasorler->setHeaderLabels({S(u"KLASÖRLER")});
    // Takes either the tree or another item as parent, so top folders and subfolders are made the
    // same way. The captions also steer navigation, as KlasorSec_ tells subfolders apart by the
    // beginning of their text.
    const auto klasor = [](auto* Ust, const char16_t* Baslik, QStyle::StandardPixmap Simge) {
        auto* d = new QTreeWidgetItem(Ust, {S(Baslik)});
        d->setIcon(0, Resim(Simge));
        return d;
    };
    fEFatura = klasor(trKlasorler, u"E-FATURA", QStyle::SP_DriveNetIcon);
    fGelenKutusu = klasor(fEFatura, u"Gelen Kutusu", QStyle::SP_DirOpenIcon);
    klasor(fGelenKutusu, u"Gelen Faturalar", QStyle::SP_ArrowDown);
    fGidenKutusu = klasor(fEFatura, u"Giden Kutusu", QStyle::SP_DirOpenIcon);
    klasor(fGidenKutusu, u"Taslaklar", QStyle::SP_FileIcon);
    klasor(fGidenKutusu, u"İmzalananlar", QStyle::SP_DialogApplyButton);
    fGonderilenler = klasor(fGidenKutusu, u"Gönderilenler", QStyle::SP_ArrowUp);
    fEArsiv = klasor(trKlasorler, u"E-ARŞİV", QStyle::SP_DriveHDIcon);
    fEArsivGiden = klasor(fEArsiv, u"Giden Kutusu", QStyle::SP_DirOpenIcon);
    klasor(fEArsivGiden, u"Taslaklar", QStyle::SP_FileIcon);
    klasor(fEArsivGiden, u"Gönderilenler", QStyle::SP_ArrowUp);
    trKlasorler->expandAll();
    connect(trKlasorler, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* d, QTreeWidgetItem*) { KlasorSec_(d); });

    auto* sag = new QWidget(bolucu);
    auto* sd = new QVBoxLayout(sag);
    auto* ust = new QHBoxLayout;
    lblSekmeBasligi = new QLabel(S(u"E-FATURA - TASLAKLAR"), sag);
    lblSekmeBasligi->setObjectName(QStringLiteral("lblSekmeBasligi"));
    QFont f = lblSekmeBasligi->font();
    f.setBold(true);
    lblSekmeBasligi->setFont(f);
    lblSekmeResmi = new QLabel(sag);
    lblSekmeResmi->setObjectName(QStringLiteral("lblSekmeResmi"));
    ust->addWidget(lblSekmeResmi);
    ust->addWidget(lblSekmeBasligi, 1);
    aDonem = new MurvaExpress::TvxTarihAraligi(sag);
    aDonem->setObjectName(QStringLiteral("aDonem"));
    aDonem->SetStil(MurvaExpress::tasYatay);
    aDonem->SetDonemler({MurvaExpress::tadTumKayitlar, MurvaExpress::tadBugun, MurvaExpress::tadSon7Gun,
                         MurvaExpress::tadSon30Gun, MurvaExpress::tadSonUcAy, MurvaExpress::tadBuguneKadar,
                         MurvaExpress::tadCalisilanYil, MurvaExpress::tadAylar, MurvaExpress::tadOzelTarih});
    // The last thirty days.
    aDonem->SetDonem(MurvaExpress::tadOzelTarih);
    aDonem->SetBaslangic(TDateTime::fromQDate(QDate::currentDate().addDays(-30)));
    aDonem->SetBitis(TDateTime::fromQDate(QDate::currentDate()));
    ust->addWidget(aDonem);
    cxButton1 = new QPushButton(S(u"Özet"), sag);
    ust->addWidget(cxButton1);
    sd->addLayout(ust);
    Sekmeler = new QStackedWidget(sag);
    Sekmeler->setObjectName(QStringLiteral("Sekmeler"));
    sd->addWidget(Sekmeler, 1);

    // A page's place in the stack equals its TSayfa value, which lets AktifSayfa cast the index
    // back. The summary is added after this loop because it is the value following the last list.
    for (int i = 0; i < tabOzet; ++i) {
        auto* sayfa = new QWidget(Sekmeler);
        auto* l = new QVBoxLayout(sayfa);
        auto* dugmeler = new QHBoxLayout;
        // The numbered name is how the action setup below finds the button row of a page.
        dugmeler->setObjectName(QStringLiteral("Dugmeler%1").arg(i));
        l->addLayout(dugmeler);
        fModeller[i] = new TKutuModeli(TSayfa(i), this);
        TKutuModeli* m = fModeller[i];
        auto* g = new TKutuGridi(m, sayfa);
        fGridler[i] = g;
        // The names are in the order of TSayfa and must stay so: entry i names the grid of page i.
        static const char* const adlar[] = {"tvGelenKutusu", "tvTaslaklar",       "tvImzalananlar",
                                            "tvGidenKutusu", "tvEArsivTaslaklar", "tvEArsivGidenKutusu"};
        g->setObjectName(QString::fromLatin1(adlar[i]));
        g->BeginUpdate();
        MurvaExpress::SutunlariKur(g, kSutunlar, {.Tur = i, .BaslikSigsin = false, .SirayaGoreAd = true});
        g->EndUpdate();
        // The pictures of the XML column and the inbox states, and a new received invoice in colour.
        g->OnCustomDrawCell = [m, i](TcxGridTableView*, TcxGridCellDrawInfo& h, bool& Bitti) {
            // This may be called for a row or column that is not there, so both are checked before
            // the model is read.
            if (h.RecordIndex < 0 || size_t(h.RecordIndex) >= m->Satirlar().size() || !h.Column) return;
            // The colour is set before the picture test, so a new invoice is coloured in all its
            // columns and not just in those with a picture. A selected row keeps the selection's
            // text colour.
            if (i == tabGelenKutusu && m->Satirlar()[size_t(h.RecordIndex)].FaturaDurumu == 1 && !h.Selected)
                h.TextColor = QColor(0, 134, 198);
            const QIcon r =
                m->data(m->index(h.RecordIndex, h.Column->Index()), Qt::DecorationRole).value<QIcon>();
            if (r.isNull()) return;
            h.Canvas->fillRect(h.Bounds, h.BrushColor);
            // A 16 by 16 picture, 3 pixels from the left and centred in height; the text starts at
            // 24 so that the two do not overlap.
            const QRect k(h.Bounds.left() + 3, h.Bounds.center().y() - 8, 16, 16);
            r.paint(h.Canvas, k);
            h.Canvas->setPen(h.TextColor);
            h.Canvas->drawText(h.Bounds.adjusted(24, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, h.Text);
            Bitti = true;
        };
        g->OnDblClick = [this, i](TcxGridTableView*) { CiftTikla(TSayfa(i)); };
        l->addWidget(g, 1);
        Sekmeler->addWidget(sayfa);
    }
    fOzet = new TdxChartControl(Sekmeler);
    fOzet->setObjectName(QStringLiteral("tabOzet"));
    Sekmeler->addWidget(fOzet);
    bolucu->setStretchFactor(1, 1);
    bolucu->setSizes({220, 880});
    connect(cxButton1, &QPushButton::clicked, this, [this] { SayfaAc(tabOzet); });

    // The first two tests are opposites, so the draft page offers either signing by hand or
    // sending through the integrator, not both at once.
    const auto entegratorlu = [](const TEntegratorAyarlari& a) { return a.ENTEGRATOR != EntegratorYok; };
    const auto manuel = [](const TEntegratorAyarlari& a) { return a.ENTEGRATOR == EntegratorYok; };
    const auto her = [](const TEntegratorAyarlari&) { return true; };
    const auto ekle = [this](const char* Ad, const char16_t* Baslik, TSayfa Sayfa, auto Gorunur,
                             std::function<void()> Is) {
        auto e = std::make_unique<TEylem>();
        e->Ad = QString::fromLatin1(Ad);
        e->Baslik = S(Baslik);
        e->Sayfa = Sayfa;
        e->Gorunur = Gorunur;
        e->Is = std::move(Is);
        auto* l =
            Sekmeler->widget(Sayfa)->findChild<QHBoxLayout*>(QStringLiteral("Dugmeler%1").arg(int(Sayfa)));
        e->Dugme = new QPushButton(e->Baslik, Sekmeler->widget(Sayfa));
        e->Dugme->setObjectName(e->Ad);
        // The click carries the action's name and goes through Komut instead of calling the work
        // directly, so the right and the settings are checked at each click.
        const QString ad = e->Ad;
        connect(e->Dugme, &QPushButton::clicked, this, [this, ad] { Komut(ad); });
        l->addWidget(e->Dugme);
        // The order of these calls is the order of the buttons and of the names that Eylemler
        // returns.
        fEylemler.push_back(std::move(e));
    };
    // Signed invoices move on through the signed page, where ImzalilariGonder sends them; the
    // integrator path below sends a draft without that step.
    ekle("actFatura_Imzala", u"İmzala", tabTaslaklar, manuel, [this] { TaslaklariImzala(); });
    ekle("actFatura_ImzasizGonder", u"Gönder", tabTaslaklar, entegratorlu,
         [this] { TaslaklariGonder(false); });
    ekle("actFatura_TaslaklardanSil", u"Taslaklardan Kaldır", tabTaslaklar, her,
         [this] { TaslaklardanSil(false); });
    ekle("actFatura_Gonder", u"Gönder", tabImzalananlar, her, [this] { ImzalilariGonder(); });
    ekle("actFatura_KabulEt", u"Kabul Et", tabGelenKutusu, her, [this] { Cevapla(true); });
    ekle("actFatura_Reddet", u"Reddet", tabGelenKutusu, her, [this] { Cevapla(false); });
    ekle("actFatura_GelenKutusuIndir", u"Gelen Kutusunu İndir", tabGelenKutusu, her,
         [this] { Indir(tabGelenKutusu); });
    ekle("actFatura_YenidenGonder", u"Yeniden Gönder", tabGidenKutusu, her, [this] { YenidenGonder(); });
    ekle("actFatura_TaslagaCevir", u"Taslağa Çevir", tabGidenKutusu, her, [this] { TaslagaCevir(false); });
    ekle("actFatura_GidenKutusuIndir", u"Giden Kutusunu İndir", tabGidenKutusu, her,
         [this] { Indir(tabGidenKutusu); });
    ekle("actFatura_GidenKutusuGTBRefSorgula", u"GTB Ref No. Sorgula", tabGidenKutusu, her,
         [this] { GTBSorgula(); });
    ekle("actFatura_EArsivFaturaGonder", u"Gönder", tabEArsivTaslaklar, her,
         [this] { TaslaklariGonder(true); });
    ekle("actFatura_EArsivTaslaklardanSil", u"Taslaklardan Kaldır", tabEArsivTaslaklar, her,
         [this] { TaslaklardanSil(true); });
    ekle("actFatura_EArsivGidenKutusuIndir", u"Giden Kutusunu İndir", tabEArsivGidenKutusu, her,
         [this] { Indir(tabEArsivGidenKutusu); });
    ekle("actFatura_EArsivTaslgaCevir", u"Taslağa Çevir", tabEArsivGidenKutusu, her,
         [this] { TaslagaCevir(true); });
    for (int i = 0; i < tabOzet; ++i)
        static_cast<QHBoxLayout*>(Sekmeler->widget(i)->layout()->itemAt(0)->layout())->addStretch();
    // Comes last because it selects a page, may draw the chart and sets the visibility of the
    // buttons, all of which must exist by now.
    SayfaAc(tabOzet);
}

// The destructor stands here because TArayuz, which a unique_ptr member deletes, is a complete
// type only in this source file.
TFatura_eFaturaYonetimi::~TFatura_eFaturaYonetimi() = default;

void TFatura_eFaturaYonetimi::showEvent(QShowEvent* Olay) {
    TOlcekliFrame::showEvent(Olay);
    // The shell's grid menu binds itself only for users with the grid right.
    for (int i = 0; i < tabOzet; ++i)
        MurvaExpress::GridTasariminiIlkGosterimdeYukle(fGridler[i], fTasarimYuklendi[i], false);
    // Repeated at each showing, so changed rights or integrator settings take effect when the user
    // comes back to the screen.
    Goster();
}

TcxGridTableView* TFatura_eFaturaYonetimi::Grid(TSayfa Sayfa) const {
    // The summary page has no grid, and fGridler is indexed only by the list pages before it.
    return Sayfa < tabOzet ? fGridler[Sayfa] : nullptr;
}

fb::Database& TFatura_eFaturaYonetimi::Db() const {
    // The hook goes first; if it is unset or gives no database, the program's main database is
    // used.
    if (Veritabani)
        if (fb::Database* db = Veritabani()) return *db;
    return Kitaplik::Ic::AnaVeritabaniGerekli();
}

TEntegratorAyarlari TFatura_eFaturaYonetimi::Ayarlar() const {
    return AyarlariOku ? AyarlariOku() : ProgramEntegratorAyarlari();
}

bool TFatura_eFaturaYonetimi::Yetkili(bool EArsiv) const {
    const QString ad = EArsiv ? QStringLiteral("EArsivIcerigi") : QStringLiteral("EFaturaIcerigi");
    if (YetkiVar) return YetkiVar(ad);
    // The right is a stored value read as a yes or no; e-invoice and e-archive have separate
    // rights, chosen by EArsiv.
    return Donusumler::VarMantiksal(YetkiKontrol::YetkiDegeri(ad));
}

bool TFatura_eFaturaYonetimi::OnKosul() const {
    if (OnKosullar) return OnKosullar();
    return OrtakIslemler::EFaturaOnKosullari();
}

TDateTime TFatura_eFaturaYonetimi::DonemBas() const {
    return aDonem->GetBaslangic();
}

TDateTime TFatura_eFaturaYonetimi::DonemBit() const {
    return aDonem->GetBitis();
}

void TFatura_eFaturaYonetimi::MesajGoster(const QString& Baslik, const QString& Metin,
                                          const QStringList& Ayrinti) const {
    EkranArayuzu().MesajPenceresi(Variant(Metin), Baslik, Kitaplik::mrDikkat1, {Kitaplik::dgTamam},
                                  Kitaplik::dgTamam, Ayrinti.isEmpty() ? nullptr : &Ayrinti);
}

bool TFatura_eFaturaYonetimi::SoruSor(const QString& Baslik, const QString& Metin,
                                      const QStringList& Ayrinti) const {
    // Only an explicit yes counts, and no is the preset button, so pressing Enter too early does
    // not start an operation that cannot be undone.
    return EkranArayuzu().MesajPenceresi(Variant(Metin), Baslik, Kitaplik::mrSoru,
                                         {Kitaplik::dgEvet, Kitaplik::dgHayir}, Kitaplik::dgHayir,
                                         Ayrinti.isEmpty() ? nullptr : &Ayrinti) == Kitaplik::dgEvet;
}

// Asked after a failed invoice in a batch. True goes on with the next one, false makes the caller
// leave its loop. The error text is cut at line breaks and shown as detail lines.
bool TFatura_eFaturaYonetimi::GonderimeDevam(const QString& FaturaNo, const QString& Hata,
                                             bool Yeniden) const {
    return SoruSor(S(u"DİKKAT !"),
                   FaturaNo + (Yeniden
                                   ? S(u" numaralı fatura aşağıdaki sebepten yeniden gönderilemedi. Diğer "
                                       u"faturaları göndermeye devam etmek istiyor musunuz ?")
                                   : S(u" numaralı fatura aşağıdaki sebepten gönderilemedi. Diğer faturaları "
                                       u"göndermeye devam etmek istiyor musunuz ?")),
                   Hata.split(u'\n'));
}

TKutuOrtami TFatura_eFaturaYonetimi::Ortam() {
    // The settings are read again for each operation, so a change of integrator applies to the
    // next command without reopening the screen. The result refers to members of this screen and
    // must not outlive it.
    fEntegrasyon->AyarlariAl(Ayarlar());
    return TKutuOrtami{Db(), *fEntegrasyon, *fArayuz};
}

void TFatura_eFaturaYonetimi::Goster() {
    const TEntegratorAyarlari a = Ayarlar();
    // Only these two integrators bring the inbox and the e-archive folder into view; another
    // setting, even if it is not EntegratorYok, leaves them hidden.
    const bool entegrator = a.ENTEGRATOR == EntegratorUyumsoft || a.ENTEGRATOR == EntegratorDigitalPlanet;
    fEFatura->setHidden(!Yetkili(false));
    fEArsiv->setHidden(!(Yetkili(true) && entegrator));
    // Without an integrator there is nothing sent to see, and nothing shows it again later.
    if (!entegrator) fGonderilenler->setHidden(true);
    fGelenKutusu->setHidden(!entegrator);
    // From here on EylemleriAyarla uses the real settings, so the flag must be set before that
    // call.
    fGosterildi = true;
    EylemleriAyarla();
}

void TFatura_eFaturaYonetimi::KlasorSec_(QTreeWidgetItem* d) {
    // Nothing is current when SayfaAc clears the tree's selection, and top folders have no parent;
    // neither opens a page.
    if (!d || !d->parent()) return;
    const QString ad = Donusumler::KucukHarfTR(d->text(0));
    TSayfa sayfa = SayfaSayisi;
    QString onEk;
    // The parent is tested before the caption, since "Taslaklar" and "Gönderilenler" exist under
    // both outboxes. Under the e-invoice outbox "Taslaklar" opens tabTaslaklar, under the
    // e-archive one tabEArsivTaslaklar.
    if (d->parent() == fGidenKutusu) {
        if (ad.startsWith(u"ta"))
            sayfa = tabTaslaklar;
        else if (ad.startsWith(u"im"))
            sayfa = tabImzalananlar;
        else if (ad.startsWith(u"gö"))
            sayfa = tabGidenKutusu;
        onEk = S(u"E-FATURA - ");
    } else if (d->parent() == fGelenKutusu) {
        if (ad.startsWith(u"gelen f")) sayfa = tabGelenKutusu;
        onEk = S(u"E-FATURA - ");
    } else if (d->parent() == fEArsivGiden) {
        if (ad.startsWith(u"ta"))
            sayfa = tabEArsivTaslaklar;
        else if (ad.startsWith(u"gö"))
            sayfa = tabEArsivGidenKutusu;
        onEk = S(u"E-ARŞİV - ");
    }
    // A folder that matched no page, such as an inbox or outbox node itself, leaves the current
    // page and title alone.
    if (sayfa == SayfaSayisi) return;
    Sekmeler->setCurrentIndex(sayfa);
    lblSekmeResmi->setPixmap(d->icon(0).pixmap(16, 16));
    lblSekmeBasligi->setText(onEk + Donusumler::BuyukHarfTR(d->text(0)));
    EylemleriAyarla();
}

void TFatura_eFaturaYonetimi::SayfaAc(TSayfa Sayfa) {
    Sekmeler->setCurrentIndex(Sayfa);
    if (Sayfa == tabOzet) {
        lblSekmeBasligi->setText(S(u"E-FATURA / E-ARŞİV İŞLEM ÖZETİ"));
        lblSekmeResmi->setPixmap(Resim(QStyle::SP_FileDialogInfoView).pixmap(16, 16));
        // With the selection cleared, a click on the folder that was open before counts as a
        // change again and reopens its page. The handler ignores the null item this sends.
        trKlasorler->setCurrentItem(nullptr);
        // The constructor opens this page too, possibly before a firm database is open; the chart
        // is then left undrawn.
        if (Kitaplik::Oturum().FirmaVeritabani || Veritabani) OzetGrafigiDoldur();
    }
    EylemleriAyarla();
}

TFatura_eFaturaYonetimi::TSayfa TFatura_eFaturaYonetimi::AktifSayfa() const {
    return TSayfa(Sekmeler->currentIndex());
}

void TFatura_eFaturaYonetimi::EylemleriAyarla() {
    // Until the first showing, default settings stand in, so building the screen does not read the
    // settings of the program.
    const TEntegratorAyarlari a = fGosterildi ? Ayarlar() : TEntegratorAyarlari();
    for (auto& e : fEylemler)
        e->Dugme->setVisible(e->Gorunur(a));
}

QStringList TFatura_eFaturaYonetimi::Eylemler(TSayfa Sayfa) const {
    QStringList l;
    const TEntegratorAyarlari a = Ayarlar();
    for (const auto& e : fEylemler)
        if (e->Sayfa == Sayfa && e->Gorunur(a)) l << e->Ad;
    return l;
}

void TFatura_eFaturaYonetimi::ListeyiYenile(TSayfa Sayfa) {
    const auto [tur, yapi] = Klasor(Sayfa);
    // Also keeps the summary page away from fModeller, which is indexed by the list pages.
    if (tur < 0) return;
    // The rows come from the local database for the chosen period; nothing is fetched from the
    // integrator here. The copy below must be renewed together with the model, because the
    // commands use a grid record number as an index into fSatirlar.
    fModeller[Sayfa]->Yukle(KutuListesi(Db(), tur, yapi, DonemBas(), DonemBit()));
    fSatirlar[Sayfa] = fModeller[Sayfa]->Satirlar();
}

QStringList TFatura_eFaturaYonetimi::UUIDler(TSayfa Sayfa) const {
    QStringList l;
    for (const TKutuSatiri& s : fSatirlar[Sayfa])
        l << s.UUID;
    return l;
}

QStringList TFatura_eFaturaYonetimi::Isaretliler(TSayfa Sayfa) const {
    // In the order the grid shows them.
    QStringList l;
    const TKutuGridi* g = fGridler[Sayfa];
    // Walks the filtered view, so a ticked row that a filter hides is not returned and no command
    // touches it. The texts are copies and stay usable after the list is reloaded.
    for (int i = 0; i < g->FilteredRecordCount(); ++i) {
        const int r = g->FilteredRecordIndex(i);
        if (r >= 0 && size_t(r) < fSatirlar[Sayfa].size() && fModeller[Sayfa]->Isaretli(size_t(r)))
            l << fSatirlar[Sayfa][size_t(r)].UUID;
    }
    return l;
}

void TFatura_eFaturaYonetimi::Isaretle(TSayfa Sayfa, const QString& UUID, bool Isaretli) {
    // Identifiers are compared without regard to case, and every row with the same one gets the
    // mark. An unknown identifier changes nothing.
    for (size_t r = 0; r < fSatirlar[Sayfa].size(); ++r)
        if (fSatirlar[Sayfa][r].UUID.compare(UUID, Qt::CaseInsensitive) == 0)
            fModeller[Sayfa]->Isaretle(r, Isaretli);
}

void TFatura_eFaturaYonetimi::Odakla(TSayfa Sayfa, const QString& UUID) {
    for (size_t r = 0; r < fSatirlar[Sayfa].size(); ++r)
        if (fSatirlar[Sayfa][r].UUID.compare(UUID, Qt::CaseInsensitive) == 0)
            fGridler[Sayfa]->SetFocusedRecordIndex(int(r));
}

// Returns false for an unknown name, a missing right, an action not offered under the current
// settings, or an exception. True means that the work ran to its end without an exception, which
// includes a question the user declined.
bool TFatura_eFaturaYonetimi::Komut(const QString& Eylem) {
    for (auto& e : fEylemler) {
        if (e->Ad != Eylem) continue;
        // The right is the command's own, not only the folder's visibility.
        const bool eArsiv = e->Sayfa == tabEArsivTaslaklar || e->Sayfa == tabEArsivGidenKutusu;
        if (!Yetkili(eArsiv)) {
            MesajGoster(S(u"YETKİ"), S(u"Bu işlem için yetkiniz bulunmamaktadır."));
            return false;
        }
        // Visibility is tested again with fresh settings, since Komut can be called by name
        // without a visible button.
        if (!e->Gorunur(Ayarlar())) return false;
        fArayuz->Basla();
        try {
            e->Is();
        } catch (const std::exception& x) {
            // The progress window is taken down before the message, so it does not stay open
            // behind it.
            fArayuz->Bitir();
            MesajGoster(S(u"DİKKAT !"), QString::fromUtf8(x.what()));
            return false;
        }
        fArayuz->Bitir();
        return true;
    }
    return false;
}

void TFatura_eFaturaYonetimi::Hazirla() {
    // The page is fixed at the start: integrator calls process events, so the user may switch
    // folders meanwhile, and the list reloaded at the end must be the one that was updated.
    const TSayfa s = AktifSayfa();
    fArayuz->Basla();
    try {
        TKutuOrtami o = Ortam();
        if (s == tabGidenKutusu) GonderilenFaturaDurumlariniGuncelle(o, true, DonemBas(), DonemBit());
        if (s == tabGelenKutusu) {
            GelenKutusuIndir(o, true, true, true, DonemBas(), DonemBit());
            GelenFaturaDurumlariniGuncelle(o, true, DonemBas(), DonemBit());
        }
    } catch (const std::exception& x) {
        // After a failed connection the message is shown and the list is still loaded below from
        // what the database already holds.
        MesajGoster(S(u"DİKKAT !"), QString::fromUtf8(x.what()));
    }
    fArayuz->Bitir();
    if (s != tabOzet) ListeyiYenile(s);
}

void TFatura_eFaturaYonetimi::TaslaklariImzala() {
    // The preconditions are tested once for the whole batch, before any invoice is touched.
    if (!OnKosul()) return;
    for (const QString& u : Isaretliler(tabTaslaklar)) {
        const TTaslakFatura t = TaslakFaturaOku(Db(), u);
        // A draft that can no longer be read is passed over without a question.
        if (!t.Var) continue;
        QStringList metin = t.Belge;
        bool imzali = false;
        // The signer changes the lines of metin in place, which is why a copy of the document is
        // handed over and t.Belge stays as it was read. Only a successful signature is written
        // back.
        if (Imzala)
            imzali = Imzala(metin, t.FaturaNo);
        else
            imzali = DijitalImza::XMLImzala(metin, t.FaturaNo, DijitalImza::AktifSertifika()) ==
                     DijitalImza::ImzaTamam;
        if (!imzali) {
            if (!SoruSor(S(u"DİKKAT !"),
                         t.FaturaNo + S(u" numaralı fatura imzalanamadı. Diğer faturaları imzalamaya "
                                        u"devam etmek istiyor musunuz ?")))
                break;
            continue;
        }
        // The lines are joined with a newline, and ImzalilariGonder cuts the stored text at the
        // same character, so the two must stay in step.
        ImzaliMetniYaz(Db(), u, metin.join(u'\n'));
    }
    ListeyiYenile(tabTaslaklar);
    ListeyiYenile(tabImzalananlar);
}

void TFatura_eFaturaYonetimi::ImzalilariGonder() {
    if (!OnKosul()) return;
    TKutuOrtami o = Ortam();
    // Declared outside the loop and passed by address, so a folder stored in it for one invoice is
    // still there for the next.
    QString klasor;
    for (const QString& u : Isaretliler(tabImzalananlar)) {
        // The signed row, read as a draft would be (structure 1).
        QStringList belge;
        QString no, vkn, unvan;
        TDateTime tarih;
        // The stored signed text alone is not enough for sending: number, tax number, title and
        // date are taken from the list row with the same identifier.
        for (const TKutuSatiri& s : fSatirlar[tabImzalananlar])
            if (s.UUID == u) {
                no = s.FaturaNo;
                vkn = s.TcVergiNo;
                unvan = s.Unvan;
                tarih = s.Tarih;
            }
        const QString imzali = ImzaliMetinOku(Db(), u);
        // A row without a stored signed text is skipped and stays in the list as it is.
        if (imzali.trimmed().isEmpty()) continue;
        belge = imzali.split(u'\n');
        EFaturaGonderimi::TEFaturaGonderimSecenekleri sec;
        sec.Tarih = tarih;
        sec.FaturaNo = no;
        sec.HedefKlasor = &klasor;
        sec.KlasorSec = KlasorSec ? KlasorSec : [this] {
            return QFileDialog::getExistingDirectory(this, S(u"Hedef Klasörü Seçiniz"));
        };
        sec.XSDKontrol = true;
        TBasitSonuc r;
        o.Arayuz.Ag(
            [&] { r = EFaturaGonderimi::EFaturaGonder(o.Entegrasyon, belge, u, vkn, unvan, sec, true); });
        if (!r.Basarili) {
            if (!GonderimeDevam(no, r.HataMesaji)) break;
            continue;
        }
        // With an integrator the row moves to the outbox; a file written by hand keeps it, marked.
        if (o.Entegrasyon.Ayarlar().ENTEGRATOR != EntegratorYok)
            ImzaliGonderildi(Db(), u);
        else
            DosyayaAktarildiYaz(Db(), u);
    }
    ListeyiYenile(tabImzalananlar);
    ListeyiYenile(tabGidenKutusu);
}

void TFatura_eFaturaYonetimi::TaslaklariGonder(bool EArsiv) {
    if (!OnKosul()) return;
    const TSayfa sayfa = EArsiv ? tabEArsivTaslaklar : tabTaslaklar;
    TKutuOrtami o = Ortam();
    for (const QString& u : Isaretliler(sayfa)) {
        TTaslakFatura t = TaslakFaturaOku(Db(), u);
        TBasitSonuc r;
        // A draft without a stored document is not sent; it gets its own error text and then the
        // same question about going on as a failed sending.
        if (t.Var && !t.Belge.join(QString()).trimmed().isEmpty()) {
            // Sending and fetching the final copy run together on the worker thread, the copy only
            // after a successful sending. The result is written to the database after Ag returns,
            // on the calling thread.
            o.Arayuz.Ag([&] {
                r = TaslakFaturaGonder(o.Entegrasyon, t);
                if (r.Basarili) SonKopyayiIndir(o.Entegrasyon, t, r);
            });
            if (r.Basarili) GonderimSonucunuYaz(Db(), t, r);
        } else {
            r.HataMesaji = S(u"Taslak faturanın UBL belgesi kayıtlı değil.");
        }
        if (!r.Basarili && !GonderimeDevam(t.FaturaNo, r.HataMesaji)) break;
    }
    ListeyiYenile(sayfa);
    // The outbox is reloaded as well, because a sent draft is now expected there.
    ListeyiYenile(EArsiv ? tabEArsivGidenKutusu : tabGidenKutusu);
}

void TFatura_eFaturaYonetimi::YenidenGonder() {
    if (!OnKosul()) return;
    TKutuOrtami o = Ortam();
    const QStringList isaretli = Isaretliler(tabGidenKutusu);
    for (const TKutuSatiri& s : fSatirlar[tabGidenKutusu]) {
        // Ticked rows are resent only if their sending status reads "hata" (error) in any letter
        // case; other ticked invoices are passed over silently, so a delivered one is not sent
        // twice.
        if (!isaretli.contains(s.UUID) || Donusumler::KucukHarfTR(s.GonderimDurumu) != u"hata") continue;
        TBasitSonuc r;
        o.Arayuz.Ag([&] { r = EFaturaKutusu::EFaturaYenidenGonder(o.Entegrasyon, s.UUID, true); });
        if (!r.Basarili && !GonderimeDevam(s.FaturaNo, r.HataMesaji, true)) break;
    }
    QThread::msleep(500);
    ListeyiYenile(tabGidenKutusu);
}

void TFatura_eFaturaYonetimi::TaslagaCevir(bool EArsiv) {
    if (!SoruSor(S(u"UYARI"),
                 S(u"Bu komut sadece gönderiminde problem yaşanmış faturaların tekrar düzenlenebilir "
                   u"hale getirilmesi amacıyla kullanılmalıdır.\rGerekmedikçe bu komutu kullanmayınız.\r"
                   u"Bu işlemi şimdi yapmak istiyor musunuz ?")))
        return;
    const TSayfa sayfa = EArsiv ? tabEArsivGidenKutusu : tabGidenKutusu;
    QStringList red;
    // Identifiers that cannot become drafts come back in red; the others are converted all the
    // same. The refused ones are listed for the user afterwards.
    OrtakIslemler::TaslagaCevir(Db(), Isaretliler(sayfa), EArsiv ? 1 : 0, &red);
    if (!red.isEmpty())
        MesajGoster(
            S(u"DİKKAT !"),
            S(u"Belgesi kayıtlı olmayan faturalar taslağa çevrilemez; önce faturanın XML'ini indiriniz."),
            red);
    // An invoice leaves one list and enters the other, so both are read again.
    ListeyiYenile(EArsiv ? tabEArsivTaslaklar : tabTaslaklar);
    ListeyiYenile(sayfa);
}

void TFatura_eFaturaYonetimi::TaslaklardanSil(bool EArsiv) {
    if (!SoruSor(S(u"UYARI"),
                 S(u"İşaretlediğiniz kayıtların Taslaklardan kaldırılmasını onaylıyor musunuz ?")))
        return;
    const TSayfa sayfa = EArsiv ? tabEArsivTaslaklar : tabTaslaklar;
    OrtakIslemler::TaslaklardanSil(Db(), Isaretliler(sayfa), EArsiv ? 1 : 0);
    ListeyiYenile(sayfa);
}

void TFatura_eFaturaYonetimi::Cevapla(bool Kabul) {
    const int i = fGridler[tabGelenKutusu]->FocusedRecordIndex();
    // The answer goes to the focused invoice, as the inbox has no tick column. An empty list or a
    // lost focus gives no valid index, and nothing happens.
    if (i < 0 || size_t(i) >= fSatirlar[tabGelenKutusu].size()) return;
    const TKutuSatiri& s = fSatirlar[tabGelenKutusu][size_t(i)];
    // An answer cannot be taken back: it is asked first.
    if (!SoruSor(S(u"UYARI"),
                 s.FaturaNo + (Kabul ? S(u" numaralı fatura kabul edilecek. Onaylıyor musunuz ?")
                                     : S(u" numaralı fatura reddedilecek. Onaylıyor musunuz ?"))))
        return;
    TKutuOrtami o = Ortam();
    if (Kabul)
        EFaturaKabulEt(o, s.UUID, true);
    else
        EFaturaReddet(o, s.UUID, RetSebebi, true);
}

void TFatura_eFaturaYonetimi::Indir(TSayfa Sayfa) {
    TKutuOrtami o = Ortam();
    // Anything other than the two e-invoice boxes is treated as the e-archive outbox, so a new
    // page with a download button needs its own branch.
    if (Sayfa == tabGelenKutusu)
        GelenKutusuIndir(o, true, false, true, DonemBas(), DonemBit());
    else if (Sayfa == tabGidenKutusu)
        GidenKutusuIndir(o, true, true, DonemBas(), DonemBit());
    else
        EArsivGidenKutusuIndir(o, true, true, DonemBas(), DonemBit());
    ListeyiYenile(Sayfa);
}

void TFatura_eFaturaYonetimi::GTBSorgula() {
    const int i = fGridler[tabGidenKutusu]->FocusedRecordIndex();
    if (i < 0 || size_t(i) >= fSatirlar[tabGidenKutusu].size()) return;
    // The identifier is copied, so it stays valid for the message even if the list is reloaded
    // during the query.
    const QString u = fSatirlar[tabGidenKutusu][size_t(i)].UUID;
    TKutuOrtami o = Ortam();
    EFaturaKutusu::TGTBSorgulamaSonucu r;
    o.Arayuz.Ag([&] { r = EFaturaKutusu::GTBReferansSorgula(o.Entegrasyon, u, true); });
    if (r.Basarili)
        MesajGoster(S(u"SONUÇ"), S(u"%1 UUID ile kayıtlı faturaya ait sorgulama sonuçları aşağıdadır").arg(u),
                    {S(u"Tescil No.\t: ") + r.TescilNo, S(u"Referans No.\t: ") + r.ReferansNo,
                     S(u"Fiili İhracat Tarihi\t: ") + r.FiiliIhracatTarihi});
    else
        MesajGoster(S(u"DİKKAT"), S(u"Sorgulama işlemi entegratör tarafından aşağıdaki hata ile sonuçlandı."),
                    r.HataMesaji.split(u'\n'));
}

// Opens the focused invoice. Komut is not involved here, so the right, the progress window and the
// exceptions are dealt with in this method.
void TFatura_eFaturaYonetimi::CiftTikla(TSayfa Sayfa) {
    const int i = fGridler[Sayfa]->FocusedRecordIndex();
    if (i < 0 || size_t(i) >= fSatirlar[Sayfa].size()) return;
    const QString u = fSatirlar[Sayfa][size_t(i)].UUID;
    const bool eArsiv = Sayfa == tabEArsivTaslaklar || Sayfa == tabEArsivGidenKutusu;
    if (!Yetkili(eArsiv)) return;
    // Gives true only if a viewer exists and has shown the document. That answer decides below
    // whether a received invoice counts as read.
    const auto goster = [&] {
        if (XMLGoster) return XMLGoster(u, eArsiv);
        IEBelgeGorunumleri* g = EBelgeGorunumleri();
        return g && g->FaturaXMLGoster(u, eArsiv);
    };
    try {
        // Drafts and signed invoices are shown from what is stored locally; sent and received ones
        // are first fetched if needed, with 3 or 2 naming the same structure as in Klasor. If no
        // document can be had, nothing is opened.
        if (Sayfa == tabGidenKutusu || Sayfa == tabEArsivGidenKutusu || Sayfa == tabGelenKutusu) {
            fArayuz->Basla();
            TKutuOrtami o = Ortam();
            const bool var = FaturaXMLIndir(o, u, Sayfa == tabGelenKutusu ? 3 : 2, true, eArsiv);
            fArayuz->Bitir();
            if (!var) return;
        }
        if (goster() && Sayfa == tabGelenKutusu) {
            // The state is set in both the row copy and the model, so the "new" colour and picture
            // disappear without a reload that would also clear the position.
            fSatirlar[Sayfa][size_t(i)].FaturaDurumu = 0;
            fModeller[Sayfa]->OkunduYap(size_t(i));
        }
    } catch (const std::exception& x) {
        fArayuz->Bitir();
        MesajGoster(S(u"DİKKAT !"), QString::fromUtf8(x.what()));
    }
}

void TFatura_eFaturaYonetimi::OzetGrafigiDoldur() {
    const QDate bu = QDate::currentDate();
    // The twelve months end with the current one. In March, eleven months back is April of the
    // previous year, and the first category is the first day of that April.
    const QDate ilk(bu.addMonths(-11).year(), bu.addMonths(-11).month(), 1);
    OzetKategorileri.clear();
    // All months start at 0, so a month without invoices still has a bar position instead of
    // shifting the later ones.
    OzetGelen.assign(12, 0);
    OzetGiden.assign(12, 0);
    for (int i = 0; i < 12; ++i)
        OzetKategorileri << ilk.addMonths(i).toString(QStringLiteral("yyyy.MM"));
    try {
        for (const TOzetSatiri& s :
             OzetListesi(Db(), TDateTime::fromQDate(bu.addMonths(-12)), TDateTime::fromQDate(bu))) {
            // The month is padded to two digits to match the keys built above: month 3 becomes
            // "03".
            const int k = int(OzetKategorileri.indexOf(
                QStringLiteral("%1.%2").arg(s.Yil).arg(s.Ay, 2, 10, QLatin1Char('0'))));
            // The query reaches back twelve months and so can return part of a thirteenth. In
            // March that is the March of the previous year, which has no category and is dropped.
            if (k < 0) continue;
            // 3 and 2 are the received and sent structures of Klasor; other kinds are left out of
            // the chart.
            if (s.Tip == 3)
                OzetGelen[size_t(k)] = s.Adet;
            else if (s.Tip == 2)
                OzetGiden[size_t(k)] = s.Adet;
        }
    } catch (const std::exception&) {
        // No open firm-year: an empty chart.
    }
    TChartContent c;
    c.ValueAxisTitle = QStringLiteral("ADET");
    // A key such as year and "04" is cut at the dot, and the caption becomes the month's name in
    // capitals followed by the year.
    for (const QString& k : OzetKategorileri)
        c.Categories << Donusumler::AyAdiBuyuk(k.section(u'.', 1).toInt()) + u' ' + k.section(u'.', 0, 0);
    TChartSeries gelen{QStringLiteral("Gelen"), {}}, giden{QStringLiteral("Giden"), {}};
    for (int i = 0; i < 12; ++i) {
        gelen.Values << OzetGelen[size_t(i)];
        giden.Values << OzetGiden[size_t(i)];
    }
    c.Series = {gelen, giden};
    // Starts at 1, so a chart without invoices still gets an axis from 0 to 1 instead of one with
    // no height.
    int enCok = 1;
    for (int i = 0; i < 12; ++i)
        enCok = std::max({enCok, OzetGelen[size_t(i)], OzetGiden[size_t(i)]});
    c.Min = 0;
    c.Max = enCok;
    c.NiceNumbers = true;
    static_cast<TdxChartControl*>(fOzet)->SetContent(c);
}
