#pragma once
// The console's find and replace panel over its SQL editor: "Bul" selects the next match, "Değiştir"
// goes through the matches asking before each one.
#include <QGroupBox>
#include <QTextCursor>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TBulDegistirPaneli : public QGroupBox {
public:
    explicit TBulDegistirPaneli(QPlainTextEdit* Editor, QWidget* parent = nullptr);

    // Shows the panel titled "Bul" (the replace field disabled) or "Bul / Değiştir", and puts the
    // focus into the search field.
    void Goster(bool DegistirIle);
    // Selects the next match in the search direction; false (and a beep) when there is none.
    bool Bul();
    // Replaces the matches one by one, each after the question; answers how many were replaced.
    int Degistir();

    QLineEdit* Aranan() const { return fAranan; }
    QLineEdit* YeniMetin() const { return fYeni; }
    QCheckBox* SecimIcindeAra() const { return fSecimde; }
    QCheckBox* BirebirEslesenler() const { return fBirebir; }
    QCheckBox* BastanBasla() const { return fBastan; }
    QCheckBox* GeriyeDogru() const { return fGeriye; }
    QPushButton* BulDugmesi() const { return fBulDugmesi; }
    QPushButton* DegistirDugmesi() const { return fDegistirDugmesi; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Alan {
        int Bas = 0;
        int Son = 0;
    };
    // Where the search looks: the selection (when asked for and there is one) or the whole text,
    // from the caret on (or up to it backwards) unless "Baştan Başla" is checked.
    Alan AramaAlani();
    // The match in [Bas, Son] nearest to the start (or, backwards, to the end); -1 when none.
    int Eslesme(const QString& Metin, const QString& Aranan, const Alan& a) const;
    void Sec(int Yer, int Uzunluk);

    QPlainTextEdit* fEditor;
    QLineEdit* fAranan;
    QLineEdit* fYeni;
    QCheckBox* fSecimde;
    QCheckBox* fBirebir;
    QCheckBox* fBastan;
    QCheckBox* fGeriye;
    QPushButton* fBulDugmesi;
    QPushButton* fDegistirDugmesi;
    // A search inside the selection selects its match; the next one goes on in the first selection.
    QTextCursor fKapsam;
    QTextCursor fSonBulunan;
};
