#include "reader/window/search_dialog.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QTimer>

#include "platform/gui/controls.h"
#include "platform/gui/dialog.h"
#include "platform/gui/pointer.h"
#include "platform/gui/qt_text.h"

namespace vorn::reader {
namespace {

enum class Control {
  CaseSensitive = 1931,
  SecondaryLabel = 1939,
  IgnoreWhiteSpace = 1944,
  Primary = 2527,
  Secondary = 2528,
  Hits = 2529,
  GoTo = 2530,
  Status = 2531,
};

constexpr char kVisitedMark = '\xBB';
// Drawing the status line takes longer than searching a thousand frames.
constexpr int kProgressMilliseconds = 100;

QGroupBox* Group(std::string_view title, std::initializer_list<QWidget*> controls, int columns = 1) {
  auto* group = new QGroupBox(ToQt(title));
  auto* grid = new QGridLayout(group);
  int place = 0;
  for (QWidget* control : controls) {
    grid->addWidget(control, place / columns, place % columns);
    ++place;
  }
  grid->setAlignment(Qt::AlignTop);
  return group;
}

class SearchDialog : public Dialog {
 public:
  SearchDialog(QWidget* owner, Host& host, Searcher& searcher);

 private:
  QLayout* KeyFields();
  QLayout* Choices();
  QCheckBox* CheckBox(Control id, std::string_view text, bool& setting);
  template <typename Choice>
  QRadioButton* RadioButton(Choice choice, std::string_view text, Choice& setting);
  void ShowScope();
  void ListSearchHits();

  void SearchDlg();
  void SearchNextDocument();
  void EndDomainSearch();
  void GoToHit();
  void reject() override;

  void ShowStatusNow(std::string_view text);
  SearchProgress Progress();
  void AppendHits(const std::vector<SearchHit>& hits);
  void ShowCount();
  void ShowOutcome();

  Host& host_;
  Searcher& searcher_;
  SearchSettings& settings_;
  TextField* primary_ = Identify(Control::Primary, new TextField(kLongestSearchKey));
  TextField* secondary_ = Identify(Control::Secondary, new TextField(kLongestSearchKey));
  Label* secondaryLabel_ = Identify(Control::SecondaryLabel, new Label("S&econdary key:", secondary_));
  ListBox* list_ = Identify(Control::Hits, new ListBox);
  Label* status_ = Identify(Control::Status, new Label);
  QPushButton* goTo_ = nullptr;
  QElapsedTimer sinceStatus_;

  std::unique_ptr<DomainSearch> domain_;  // While one runs.
  std::vector<SearchHit> domainHits_;
  QTimer nextDocument_;
};

SearchDialog::SearchDialog(QWidget* owner, Host& host, Searcher& searcher)
    : Dialog(owner, "Search"), host_(host), searcher_(searcher), settings_(searcher.Settings()) {
  Body()->addLayout(KeyFields());
  Body()->addLayout(Choices());
  Body()->addWidget(new Label("Frames f&ound:", list_));
  Body()->addWidget(list_, 1);
  Body()->addWidget(status_);
  list_->setMinimumSize(TextSize(64, 11));
  list_->OnDoubleClick([this] { GoToHit(); });
  // A long path must not widen the dialog.
  status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  AddDefaultButton(ControlId::Ok, "&Search", [this] { SearchDlg(); });
  goTo_ = AddButton(Control::GoTo, "&Goto Frame", [this] { GoToHit(); });
  AddCancelButton();

  nextDocument_.setSingleShot(true);
  connect(&nextDocument_, &QTimer::timeout, this, [this] { SearchNextDocument(); });
  ShowScope();
  ListSearchHits();
  primary_->Select();
}

QLayout* SearchDialog::KeyFields() {
  primary_->SetText(settings_.primaryKey);
  secondary_->SetText(settings_.secondaryKey);
  for (QWidget* part : std::initializer_list<QWidget*>{secondaryLabel_, secondary_}) {
    QSizePolicy policy = part->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    part->setSizePolicy(policy);
  }
  auto* grid = new QGridLayout;
  grid->addWidget(new Label("&Primary key:", primary_), 0, 0);
  grid->addWidget(primary_, 0, 1);
  grid->addWidget(secondaryLabel_, 1, 0);
  grid->addWidget(secondary_, 1, 1);
  return grid;
}

QLayout* SearchDialog::Choices() {
  const auto scope = [this](SearchScope choice, std::string_view text) {
    QRadioButton* button = RadioButton(choice, text, settings_.scope);
    button->setEnabled(choice != SearchScope::Domain || searcher_.HasDomain());
    connect(button, &QRadioButton::toggled, this, [this] { ShowScope(); });
    return button;
  };
  const auto combine = [this](SearchOperator choice, std::string_view text) {
    return RadioButton(choice, text, settings_.combination);
  };
  auto* row = new QHBoxLayout;
  row->addWidget(
      Group("Search in", {scope(SearchScope::Frame, "&This Frame ONLY"), scope(SearchScope::File, "Current &File ONLY"),
                          scope(SearchScope::Domain, "Document &Domain")}));
  row->addWidget(Group("Combine keys",
                       {combine(SearchOperator::And, "&AND"), combine(SearchOperator::Or, "O&R"),
                        combine(SearchOperator::Xor, "&XOR"), combine(SearchOperator::Nor, "&NOR")},
                       2));
  MatchRules& rules = settings_.rules;
  row->addWidget(
      Group("Options", {CheckBox(Control::CaseSensitive, "Case Sensiti&ve", rules.caseSensitive),
                        CheckBox(Control::IgnoreWhiteSpace, "Ignore &White Space", rules.ignoreWhiteSpace)}));
  return row;
}

QCheckBox* SearchDialog::CheckBox(Control id, std::string_view text, bool& setting) {
  auto* box = Identify(id, new QCheckBox(ToQt(text)));
  box->setChecked(setting);
  connect(box, &QCheckBox::toggled, this, [&setting](bool checked) { setting = checked; });
  return box;
}

template <typename Choice>
QRadioButton* SearchDialog::RadioButton(Choice choice, std::string_view text, Choice& setting) {
  auto* button = Identify(choice, new QRadioButton(ToQt(text)));
  const auto follow = [button, choice, &setting](bool checked) {
    if (checked) setting = choice;
    // Tab stops at the chosen button of a group; the arrow keys reach the others.
    button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
  };
  button->setChecked(setting == choice);
  follow(button->isChecked());
  connect(button, &QRadioButton::toggled, this, follow);
  return button;
}

void SearchDialog::ShowScope() {
  const bool oneKey = settings_.scope == SearchScope::Frame;
  if (oneKey) {
    settings_.secondaryKey.clear();
    secondary_->clear();
  }
  secondaryLabel_->setHidden(oneKey);
  secondary_->setHidden(oneKey);
}

void SearchDialog::ListSearchHits() {
  goTo_->setEnabled(false);
  if (!searcher_.Result().OpenSearchHitFile()) return;
  std::vector<std::string> lines;
  for (const SearchHit& hit : searcher_.Result().Hits()) lines.push_back((hit.visited ? kVisitedMark : ' ') + hit.text);
  list_->SetLines(lines);
  list_->Select(searcher_.LastEntry());
  ShowCount();
}

void SearchDialog::SearchDlg() {
  if (domain_) return;
  const Hourglass hourglass;
  settings_.primaryKey = primary_->Text();
  settings_.secondaryKey = secondary_->Text();
  list_->clear();
  goTo_->setEnabled(false);
  ShowStatusNow("Searching...");
  switch (settings_.scope) {
    case SearchScope::Frame: return searcher_.SearchFrame() ? accept() : ShowOutcome();
    case SearchScope::File:
      searcher_.SearchFile(Progress());
      AppendHits(searcher_.Result().Hits());
      return ShowOutcome();
    case SearchScope::Domain:
      domain_ = searcher_.BeginDomainSearch();
      return domain_ ? nextDocument_.start() : ShowOutcome();
  }
}

// The event loop runs between two documents, so Cancel is seen there.
void SearchDialog::SearchNextDocument() {
  if (domain_->AtEnd()) return EndDomainSearch();
  const std::vector<SearchHit> hits = domain_->SearchNextDocument(
      [this](std::string_view name) { ShowStatusNow(Format("Searching:    %s", name)); }, Progress());
  AppendHits(hits);
  domainHits_.insert(domainHits_.end(), hits.begin(), hits.end());
  nextDocument_.start();
}

void SearchDialog::EndDomainSearch() {
  nextDocument_.stop();
  domain_.reset();
  searcher_.Result().Store(std::exchange(domainHits_, {}));
  ShowOutcome();
}

void SearchDialog::GoToHit() {
  if (domain_) return;
  const std::optional<size_t> line = list_->Selection();
  if (!line) return host_.Boxes().Tell("You must select a frame from the list box first.", "NOTE");
  const Hourglass hourglass;
  if (searcher_.GoToHit(*line)) accept();
}

// A domain search whose timer is not running is inside a document, under a box, and cannot be ended from here.
void SearchDialog::reject() {
  if (!domain_) return Dialog::reject();
  if (nextDocument_.isActive()) EndDomainSearch();
}

void SearchDialog::ShowStatusNow(std::string_view text) {
  status_->SetText(text);
  status_->repaint();
  sinceStatus_.start();
}

SearchProgress SearchDialog::Progress() {
  return [this](std::string_view path, int frames) {
    if (frames == 0 || sinceStatus_.hasExpired(kProgressMilliseconds)) {
      ShowStatusNow(Format("Searching:    %s  %d", path, frames));
    }
  };
}

void SearchDialog::AppendHits(const std::vector<SearchHit>& hits) {
  QStringList lines;
  for (const SearchHit& hit : hits) lines.append(ToQt(hit.text));
  list_->addItems(lines);
}

void SearchDialog::ShowCount() {
  const int count = list_->count();
  status_->SetText(count == 0 ? "Not Found" : Format(count > 1 ? "Found in %ld frames" : "Found in %ld frame", count));
  goTo_->setEnabled(count > 0);
}

void SearchDialog::ShowOutcome() {
  ShowCount();
  if (list_->count() == 1) list_->Select(0);
}

}  // namespace

bool RunSearchDialog(QWidget* owner, Host& host, Searcher& searcher) {
  searcher.Prepare();
  return SearchDialog(owner, host, searcher).Run();
}

}  // namespace vorn::reader
