#include "modules/messages/screens/Form_IletiDetay.h"

#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "platform/types/FormatDateTime.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/TurkishCollation.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/cxGridUtils.h"

#include <QComboBox>
#include <QCompleter>
#include <QDateTime>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

using namespace Kitaplik;

namespace {

QList<QPointer<TIletiDetay_Sanal>>& Pencereler() {
    static QList<QPointer<TIletiDetay_Sanal>> l;
    return l;
}

const QString& KimeBasligi() {
    static const QString s = QStringLiteral("Kime : ");
    return s;
}

// The picker's list narrowed to the names holding every typed word.
class TKelimeSuzgeci : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void Ayarla(const QString& Metin) {
        fMetin = Metin;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int Satir, const QModelIndex& Ust) const override {
        return IletiKullaniciEslesir(sourceModel()->index(Satir, 0, Ust).data().toString(), fMetin);
    }

private:
    QString fMetin;
};

enum { gsGonderen, gsMesaj, gsZaman, gsAlici, gsKendi };

// The history's columns in the order of gsGonderen … gsKendi; a row's own mark colours it only.
// clang-format off
constexpr MurvaExpress::TListeSutunu kGecmisSutunlari[] = {
    {"", u"Gönderen", "String", true, false, 120},
    {"", u"Mesaj", "String", true, false, 280},
    {"", u"Zaman", "DateTime", true, false, 120},
    {"", u"Alıcı", "String", true, false, 120},
    {"", u"Kendi", "Boolean", false, false, 120},
};
// clang-format on

} // namespace

bool IletiKullaniciEslesir(const QString& Ad, const QString& Yazilan) {
    for (const QString& k : Yazilan.split(u' ', Qt::SkipEmptyParts))
        if (!TurkishCollation::ContainsFolded(Ad, TurkishCollation::Fold(k))) return false;
    return true;
}

QColor TIletiDetay_Sanal::KendiRengi() {
    return QColor(0, 128, 192);
}

QList<TIletiDetay_Sanal*> TIletiDetay_Sanal::AcikPencereler() {
    QList<TIletiDetay_Sanal*> r;
    for (const auto& p : Pencereler())
        if (p) r << p.data();
    return r;
}

TIletiDetay_Sanal::TIletiDetay_Sanal(fb::Database* Db, fb::Database* Yonetim, QWidget* parent)
    : QWidget(parent, Qt::Window), fDb(Db), fYonetim(Yonetim) {
    setObjectName(QStringLiteral("IletiDetay_Sanal"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(620, 520);
    Pencereler() << this;
    if (MurvaDB::AktifKullanici)
        Kullanici = {MurvaDB::AktifKullanici->KullaniciKodu, MurvaDB::AktifKullanici->AdiSoyadi};

    auto* lay = new QVBoxLayout(this);
    auto* kime = new QHBoxLayout;
    fKimeEtiket = new QLabel(KimeBasligi(), this);
    fKime = new QComboBox(this);
    fKime->setObjectName(QStringLiteral("cbKime"));
    fKime->setEditable(true);
    fKime->setInsertPolicy(QComboBox::NoInsert);
    auto* suzgec = new TKelimeSuzgeci(fKime);
    suzgec->setSourceModel(fKime->model());
    auto* tamamla = new QCompleter(suzgec, fKime);
    tamamla->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    fKime->setCompleter(tamamla);
    connect(fKime->lineEdit(), &QLineEdit::textEdited, suzgec, [suzgec, tamamla](const QString& t) {
        suzgec->Ayarla(t);
        tamamla->complete();
    });
    kime->addWidget(fKimeEtiket);
    kime->addWidget(fKime, 1);
    lay->addLayout(kime);
    auto* konu = new QHBoxLayout;
    konu->addWidget(new QLabel(QStringLiteral("Konu : "), this));
    fKonu = new QLineEdit(this);
    fKonu->setObjectName(QStringLiteral("eKonu"));
    konu->addWidget(fKonu, 1);
    lay->addLayout(konu);

    fGecmis = new TcxGridTableView(this);
    fGecmis->setObjectName(QStringLiteral("grGecmis"));
    fGecmis->SetShowGroupByBox(false);
    fGecmis->SetEditing(false);
    MurvaExpress::SutunlariKur(fGecmis, kGecmisSutunlari,
                               {.Onek = QStringLiteral(""), .BaslikSigsin = false});
    fGecmis->OnCustomDrawCell = [this](TcxGridTableView*, TcxGridCellDrawInfo& Hucre, bool&) {
        if (!Hucre.Selected && Hucre.RecordIndex >= 0 && fGecmis->Value(Hucre.RecordIndex, gsKendi).toBool())
            Hucre.TextColor = KendiRengi();
    };
    lay->addWidget(fGecmis, 1);

    fMesajGrubu = new QGroupBox(QStringLiteral("Mesaj"), this);
    auto* mh = new QHBoxLayout(fMesajGrubu);
    fResim = new QLabel(fMesajGrubu);
    fResim->setObjectName(QStringLiteral("imgResim"));
    fResim->setFixedSize(64, 64);
    fResim->setScaledContents(true);
    fResim->hide();
    if (MurvaDB::AktifKullanici && MurvaDB::AktifKullanici->ResimDolu()) {
        fResim->setPixmap(QPixmap::fromImage(MurvaDB::AktifKullanici->Resim()));
        fResim->show();
    }
    fMesaj = new QPlainTextEdit(fMesajGrubu);
    fMesaj->setObjectName(QStringLiteral("mMesaj"));
    mh->addWidget(fResim, 0, Qt::AlignTop);
    mh->addWidget(fMesaj, 1);
    lay->addWidget(fMesajGrubu);

    auto* dugmeler = new QHBoxLayout;
    fBul = new QPushButton(QStringLiteral("Bul"), this);
    fDisaAktar = new QPushButton(QStringLiteral("Dışa Aktar"), this);
    fDahilEt = new QPushButton(QStringLiteral("Konuya Dahil Et"), this);
    fGonder = new QPushButton(QStringLiteral("Gönder"), this);
    fGonder->setObjectName(QStringLiteral("btnGonder"));
    dugmeler->addWidget(fBul);
    dugmeler->addWidget(fDisaAktar);
    dugmeler->addWidget(fDahilEt);
    dugmeler->addStretch();
    dugmeler->addWidget(fGonder);
    lay->addLayout(dugmeler);
    connect(fGonder, &QPushButton::clicked, this, [this] { Gonder(); });
    connect(fBul, &QPushButton::clicked, this, [this] { fGecmis->ShowFindPanel(); });
    connect(fDisaAktar, &QPushButton::clicked, this, [this] { GridDisaAktar(fGecmis, this); });
    connect(fDahilEt, &QPushButton::clicked, this, [this] { KonuyaDahilEt(); });

    KullanicilariDoldur();
    YeniIletiModu();
}

TIletiDetay_Sanal::~TIletiDetay_Sanal() {
    Pencereler().removeAll(this);
    Pencereler().removeAll(nullptr);
}

void TIletiDetay_Sanal::KullanicilariDoldur() {
    fKime->clear();
    fb::Database* y = fYonetim ? fYonetim : Kitaplik::Oturum().YonetimVeritabani;
    if (!y) return;
    try {
        for (const Iletiler::TKullanici& k : Iletiler::Kullanicilar(*y, Kullanici.Kod))
            fKime->addItem(k.AdiSoyadi, k.Kod);
    } catch (const std::exception&) {
        // no list: the picker stays empty and the send asks for a recipient
    }
    fKime->setCurrentIndex(-1);
    fKime->clearEditText();
}

Iletiler::TKullanici TIletiDetay_Sanal::SeciliKullanici() const {
    const QString metin = fKime->currentText().trimmed();
    if (metin.isEmpty()) return {};
    int i = fKime->currentIndex();
    if (i < 0 || fKime->itemText(i) != metin) i = fKime->findText(metin, Qt::MatchFixedString);
    if (i < 0) return {};
    return {fKime->itemData(i).toString(), fKime->itemText(i)};
}

void TIletiDetay_Sanal::YeniIletiModu() {
    fMesajID = fOrjinalMesajID = -1;
    setWindowTitle(QStringLiteral("Yeni İleti"));
    fKimeEtiket->setText(KimeBasligi());
    fKimeEtiket->show();
    fKime->show();
    fKime->setEnabled(true);
    fKime->setCurrentIndex(-1);
    fKime->clearEditText();
    fKonu->setEnabled(true);
    fKonu->clear();
    fGecmis->hide();
    fMesajGrubu->setTitle(QStringLiteral("Mesaj"));
    for (QPushButton* b : {fBul, fDisaAktar, fDahilEt})
        b->hide();
    fKime->setFocus();
}

void TIletiDetay_Sanal::KonuGorunumu() {
    fKimeEtiket->setText(KimeBasligi());
    fKime->setCurrentIndex(-1);
    fKime->clearEditText();
    fKime->setEnabled(false);
    fKime->hide();
    fKimeEtiket->hide();
    fKonu->setEnabled(false);
    fGecmis->show();
    fMesajGrubu->setTitle(QStringLiteral("Yanıt"));
    for (QPushButton* b : {fBul, fDisaAktar, fDahilEt})
        b->show();
    fMesaj->setFocus();
}

void TIletiDetay_Sanal::IletiyiGoster(int IletiID) {
    KonuGorunumu();
    Iletiler::TIleti i;
    bool var = false;
    try {
        var = fDb && Iletiler::IletiOku(*fDb, IletiID, i);
    } catch (const std::exception&) {
        // an unreadable row shows as none
    }
    if (!var) {
        setWindowTitle(QStringLiteral("İleti"));
        return;
    }
    fMesajID = i.ID;
    fOrjinalMesajID = i.OrjinalIletiID > 0 ? i.OrjinalIletiID : i.ID;
    fKonu->setText(i.Konu);
    setWindowTitle(QStringLiteral("İleti - ") + i.Konu.left(60));
    try {
        Iletiler::OkunduIsaretle(*fDb, fMesajID, Kullanici.Kod);
    } catch (const std::exception&) {
        // stays unread; the next opening marks it
    }
    GecmisiYukle();
}

bool TIletiDetay_Sanal::Gosteriyor(int IletiID, int OrjinalIletiID) const {
    if (fMesajID < 0) return false;
    return fMesajID == IletiID || (OrjinalIletiID > 0 && fOrjinalMesajID == OrjinalIletiID);
}

void TIletiDetay_Sanal::IletiTablosuDegisti() {
    if (fMesajID >= 0) GecmisiYukle();
}

void TIletiDetay_Sanal::GecmiseEkle(const QString& Gonderen, const QString& Mesaj, TDateTime Zaman,
                                    const QString& Alici) {
    const int r = fGecmis->AppendRecord();
    fGecmis->SetValue(r, gsGonderen, Variant(Gonderen));
    fGecmis->SetValue(r, gsMesaj, Variant(Mesaj));
    fGecmis->SetValue(r, gsZaman, Variant(Zaman));
    fGecmis->SetValue(r, gsAlici, Variant(Alici));
}

void TIletiDetay_Sanal::GecmisiYukle() {
    if (!fDb || fOrjinalMesajID < 0) return;
    QList<Iletiler::TIleti> l;
    try {
        l = Iletiler::KonuGecmisi(*fDb, fOrjinalMesajID);
    } catch (const std::exception&) {
        return;
    }
    fGecmis->BeginUpdate();
    fGecmis->SetRecordCount(0);
    for (const Iletiler::TIleti& i : l) {
        const bool kendi = i.Gonderen.Kod == Kullanici.Kod;
        GecmiseEkle(kendi ? QStringLiteral("Ben") : i.Gonderen.AdiSoyadi, i.Mesaj, i.Zaman,
                    i.Alici.AdiSoyadi);
        fGecmis->SetValue(fGecmis->RecordCount() - 1, gsKendi, Variant(kendi));
    }
    fGecmis->EndUpdate();
    if (fGecmis->RecordCount() > 0) fGecmis->SetFocusedRecordIndex(fGecmis->RecordCount() - 1);
}

bool TIletiDetay_Sanal::Uyar(bool Kosul, const QString& Metin, const QString& Baslik, QWidget* Odak) {
    if (!Kosul) return false;
    EkranArayuzu().MesajPenceresi(Variant(Metin), Baslik, mrProblem, {dgTamam}, dgTamam, nullptr);
    if (Odak) Odak->setFocus();
    return true;
}

void TIletiDetay_Sanal::KonuyaDahilEt() {
    fKimeEtiket->setText(QStringLiteral("Konuya Dahil Edilecek Kişi : "));
    fKimeEtiket->show();
    fKime->setEnabled(true);
    fKime->show();
    fKime->setFocus();
}

void TIletiDetay_Sanal::Gonder() {
    if (!fDb) return;
    const QString eksik = QStringLiteral("EKSİK BİLGİ"), hatali = QStringLiteral("HATALI BİLGİ");
    const Iletiler::TKullanici alici = SeciliKullanici();
    const QString mesaj = fMesaj->toPlainText();
    const bool yeni = fMesajID < 0;
    const bool davet = !yeni && !fKime->isHidden() && fKime->isEnabled();
    if (yeni) {
        if (Uyar(alici.Kod.isEmpty(), QStringLiteral("Lütfen mesajın kime gönderileceğini seçin."), eksik,
                 fKime) ||
            Uyar(alici.Kod == Kullanici.Kod, QStringLiteral("Mesaj alıcısı olarak kendinizi seçemezsiniz."),
                 hatali, fKime) ||
            Uyar(fKonu->text().trimmed().isEmpty(), QStringLiteral("Lütfen mesaj konusunu yazın."), eksik,
                 fKonu))
            return;
    } else {
        if (davet &&
            (Uyar(alici.Kod.isEmpty(), QStringLiteral("Lütfen davet gendermekte olduğunuz kişiyi seçin."),
                  eksik, fKime) ||
             Uyar(alici.Kod == Kullanici.Kod,
                  QStringLiteral("Davet edilecek kişi olarak kendinizi seçemezsiniz."), hatali, fKime)))
            return;
        if (Uyar(mesaj.isEmpty(), QStringLiteral("Lütfen göndermek istediğiniz mesajınızı yazın."), eksik,
                 fMesaj))
            return;
    }
    // One transaction per send: on an error nothing is stored and what was typed stays.
    try {
        if (yeni) {
            const int id = Iletiler::YeniIletiGonder(*fDb, Kullanici, alici, fKonu->text(), mesaj);
            fMesajID = fOrjinalMesajID = id;
            setWindowTitle(QStringLiteral("İleti - ") + fKonu->text().left(60));
        } else {
            Iletiler::YanitGonder(*fDb, fOrjinalMesajID, Kullanici, fKonu->text(), mesaj,
                                  davet ? &alici : nullptr);
        }
    } catch (const std::exception& e) {
        const QStringList detay{QString::fromUtf8(e.what())};
        EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral("İleti gönderilemedi; hiçbir alıcıya kaydedilmedi. Yazdıklarınız "
                                   "duruyor, lütfen yeniden deneyin.")),
            QStringLiteral("HATA"), mrTehlike, {dgTamam}, dgTamam, &detay);
        return;
    }
    KonuGorunumu();
    fMesaj->clear();
    GecmisiYukle();
}

void TIletiDetay_Sanal::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && OnEtkinlesti) OnEtkinlesti();
}

namespace {

// The main window stops its flashing when a message window comes to the front.
TIletiDetay_Sanal* Pencere(fb::Database* Db) {
    auto* w = new TIletiDetay_Sanal(Db, nullptr);
    w->OnEtkinlesti = [] {
        if (TIletiDetay_Sanal::OnPencereEtkinlesti) TIletiDetay_Sanal::OnPencereEtkinlesti();
    };
    return w;
}

} // namespace

TIletiDetay_Sanal* YeniIletiFormuAc(fb::Database* Db) {
    TIletiDetay_Sanal* w = Pencere(Db);
    w->YeniIletiModu();
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

TIletiDetay_Sanal* IletiFormuAc(int IletiID, fb::Database* Db) {
    TIletiDetay_Sanal* w = Pencere(Db);
    w->show();
    w->IletiyiGoster(IletiID);
    w->raise();
    w->activateWindow();
    return w;
}
