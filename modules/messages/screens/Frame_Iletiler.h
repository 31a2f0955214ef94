#pragma once
// "İLETİLER": the user's inbox and outbox of internal messages over a period, newest first, with
// the unread count in the inbox tab's caption; new messages and reading open message windows.
#include "ui/framework/MurvaFrames.h"

#include <QString>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QTabBar;
class TcxGridTableView;
class TcxImageComboBoxProperties;

namespace fb {
class Database;
} // namespace fb

class TIletiler : public TOlcekliFrame {
    Q_OBJECT
public:
    TIletiler();
    ~TIletiler() override;

    TFrameKontrol* FrameKontrol1;
    // The firm-year database (the program's when none) and the user the lists are for (the
    // logged-in user when empty).
    fb::Database* Veritabani = nullptr;
    QString KullaniciKodu;
    // Opens a new-message window, and the window of a message (the message windows' openers on
    // the screen's database by default; tests replace them).
    std::function<void()> YeniIletiFormuAc;
    std::function<void(int ID)> IletiFormuAc;

    void Hazirla();
    // Reloads the lists when this is the screen on show.
    void YeniIletiKontrol();
    void Oku();

    int OkunmayanMesajSayisi() const { return fOkunmayanMesajSayisi; }
    QTabBar* tabKutu() const { return fKutu; }
    QComboBox* cbDonem() const { return fDonem; }
    TcxGridTableView* grListe() const { return fGrid; }
    QAction* actYeniIleti() const { return fYeni; }
    QAction* actOku() const { return fOku; }
    int Sutun(const QString& Alan) const;
    bool GelenKutusu() const;
    bool GelenKutusuKalin() const;
    // The status column's pictures and words (0 read, 1 unread, 2 deleted).
    const TcxImageComboBoxProperties* DurumResimleri() const { return fDurumResimleri.get(); }
    // Whether the row is drawn in bold (unread).
    bool KalinMi(int Kayit) const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString Kullanici() const;
    void SekmeBasligi();
    void OkuGorunurlugu();

    int fOkunmayanMesajSayisi = 0;
    std::unique_ptr<TcxImageComboBoxProperties> fDurumResimleri;
    QTabBar* fKutu;
    QComboBox* fDonem;
    TcxGridTableView* fGrid;
    QAction *fYeni, *fOku;
};
