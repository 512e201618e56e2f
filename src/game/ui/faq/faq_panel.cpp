/*
 * Builds the node tree of the FAQ panel and hands its parts to the support framework's components
 * through their public fields. `AddFaqPanel` puts the controllers on the panel's root and the help
 * center on the body, then header, screens, footer and templates each fill in their share of the
 * references. The screens must be built before the templates, because the article renderer made
 * there receives the text block template. Row and text templates live under an inactive node and
 * are not part of the visible layout.
 */
#include "game/ui/faq/faq_panel.h"

#include "engine/assets/resources.h"
#include "engine/ui/ui_builder.h"
#include "framework/support/faq/faq_article_renderer.h"
#include "framework/support/faq/faq_controller.h"
#include "framework/support/faq/faq_help_center.h"
#include "framework/support/faq/faq_views.h"
#include "framework/support/zendesk/zendesk_core.h"
#include "framework/support/zendesk/zendesk_help_center_provider.h"
#include "game/ui/kit/button_looks.h"
#include "game/ui/kit/widgets.h"
#include "game/ui/theme/ui_resolver.h"

namespace Glimmet::Pexo {
namespace {

namespace Support = Vorn::Ostrel::Tools::Support;
namespace Zendesk = Support::Zendesk;

constexpr float kSheetRadius = 64;
const Insets kSheetMargins{28, 96, 28, 60};
constexpr float kHeaderHeight = 168;
constexpr float kFooterHeight = 196;
constexpr float kRoundButton = 112;
constexpr float kRowHeight = 150;
constexpr float kRowRadius = 40;
constexpr float kListGap = 22;
constexpr float kListPadding = 36;
// How far the lip shows below the face. It hangs outside the button's own rectangle, so the lists
// add it to their gap: 22 + 10 = 32 between rows leaves 22 in sight.
constexpr float kPressedLip = 10;

/// A button with a face that sinks on a darker lip.
Support::FaqButton& AddFaqButton(Node& parent, std::string name, const Place& place, float radius, ColorPair face,
                                 ColorPair lip) {
  Node& node = AddTouchArea(parent, std::move(name), place);
  // The top and bottom insets cancel out, so the lip keeps the button's size and merely sits 10
  // units lower. It is added before the face to lie behind it.
  AddPanel(node, "Lip", Place::Stretch({.top = kPressedLip, .bottom = -kPressedLip}), radius, lip);
  Image& surface = AddPanel(node, "Face", Place::Stretch(), radius, face);
  auto& button = node.Add<Support::FaqButton>();
  button.face = surface.GetRect();
  return button;
}

Support::FaqButton& AddIconButton(Node& parent, std::string name, const Place& place, std::string_view icon) {
  // Half of 112 as the radius turns the square button into a circle.
  auto& button = AddFaqButton(parent, std::move(name), place, kRoundButton / 2, Palette::kWell, Palette::kSurfaceLip);
  // The icon is put on the face so that it moves with it. It must stay the face's first child,
  // since `AddHeader` finds the back arrow that way.
  AddThemedImage(button.face->GetNode(), "Icon", Place::Center(Vec2(56)), icon, Palette::kAccent);
  return button;
}

// Returns the node of the scroll view, not of its content. Callers that add rows or keep the list
// itself go through `Content()`, where the layout sits.
Node& AddScroller(Node& parent, std::string name, const Place& place, float spacing) {
  ScrollView& scroll = AddScrollView(parent, std::move(name), place);
  scroll.Content().GetNode().Add<VerticalLayout>(
      LinearOptions{.spacing = spacing, .padding = Insets::Symmetric(kListPadding, kListPadding), .stretch = true});
  return scroll.GetNode();
}

/// A row of a list: its text, and a chevron.
Label& DressRow(Support::FaqButton& row, std::string name) {
  Node& face = row.face->GetNode();
  // The chevron covers 36 to 84 units from the right edge, so an inset of 110 keeps long names 26
  // units clear of it.
  Label& text = AddThemedLabel(face, std::move(name), Place::Stretch({.left = 40, .right = 110}), UIFont::ExtraBold48,
                               Palette::kText, Alignment::Left);
  AddThemedImage(face, "Chevron", Place::Right({-36, 0}, Vec2(48)), "icon_chevron_right", Palette::kCaption);
  return text;
}

// Makes one specimen of each repeated element and gives it to the help center or the renderer.
// Each carries the framework component that knows which label to fill, so a new look must keep
// that reference set.
void AddTemplates(Node& panel, Support::FaqHelpCenter& helpCenter, Support::FaqHelpCenterArticleRenderer& renderer) {
  Node& templates = AddRect(panel, "Templates");
  templates.SetActive(false);

  auto& section = AddFaqButton(templates, "FaqSection", Place::Center({960, kRowHeight}), kRowRadius, Palette::kWell,
                               Palette::kSurfaceLip);
  section.GetNode().Add<Support::FaqHelpCenterSectionButton>().sectionText = DressRow(section, "Name");
  helpCenter.sectionButtonTemplate = section.GetNode();

  auto& article = AddFaqButton(templates, "Article", Place::Center({960, kRowHeight}), kRowRadius, Palette::kWell,
                               Palette::kSurfaceLip);
  article.GetNode().Add<Support::FaqHelpCenterArticle>().articleTitleText = DressRow(article, "Title");
  helpCenter.articleTemplate = article.GetNode();

  Label& category = AddThemedLabel(templates, "FaqCategory", Place::Center({960, 90}), UIFont::Black54,
                                   Palette::kCaption, Alignment::Left);
  category.GetNode().Add<Support::FaqHelpCenterCategoryTitle>().categoryText = category;
  helpCenter.categoryTitleTemplate = category.GetNode();

  Label& text = AddThemedLabel(templates, "FaqTextBlock", Place::Center({960, 60}), UIFont::Medium44, Palette::kText,
                               Alignment::Left);
  // The whole format is read, changed in one field and set again, so the font and alignment given
  // above are kept.
  TextFormat ragged = text.Format();
  ragged.balanced = false;
  text.SetFormat(ragged);
  Node& block = text.GetNode();
  // The text may hold links, so the block itself has to receive touches.
  CatchTouches(block);
  auto& paragraph = block.Add<Support::FaqHelpCenterArticleText>();
  paragraph.text = text;
  // With a size of zero this image draws nothing. It is there to carry the theme's accent colour,
  // which the paragraph takes for its links.
  Image& linkColor = AddThemedImage(block, "LinkColor", Place::Center(Vec2(0)), "circle", Palette::kAccent);
  // A block reads its links' colour when it is filled, before its own theme has been applied.
  linkColor.GetNode().Require<UIResolver>().Resolve();
  paragraph.linkColorSource = linkColor;
  renderer.textBlockTemplate = block;

  // Each template is switched off by itself too, not just through its parent, so none depends on
  // where it stands to stay hidden.
  for (Node* made : {&section.GetNode(), &article.GetNode(), &category.GetNode(), &block}) made->SetActive(false);
}

void AddHeader(Node& sheet, Support::FaqUIController& ui, Support::FaqHelpCenter& helpCenter) {
  // Centered on a point 84 units below the sheet's top, the 168 high band fits flush against that
  // edge.
  Node& header = AddRect(sheet, "FaqHeader", Place::TopBand(-kHeaderHeight / 2, kHeaderHeight).Centered());
  helpCenter.headerPanel = header;
  helpCenter.headerContainer = header;
  AddPanel(header, "Rule", Place::BottomBand(0, 4, 40), 0, Palette::kWell);

  // The button fills a container of its own, which the help center holds separately and can switch
  // as a whole.
  Node& back = AddRect(header, "FaqBackContainer", Place::Left({40, 0}, Vec2(kRoundButton)).WithPivot({0, 0.5f}));
  auto& backButton = AddIconButton(back, "FaqBack", Place::Stretch(), "icon_chevron_right");
  // There is just a right-pointing chevron, so the icon is turned by half a circle. Turning the
  // icon and not the button leaves the lip at the bottom.
  backButton.face->GetNode().Child(0).SetLocalRotation({0, 0, 180});
  ui.backButton = backButton;
  helpCenter.backButtonContainer = back;

  helpCenter.headerTitle =
      AddThemedLabel(header, "Title", Place::Stretch({.left = 180, .right = 300}), UIFont::Black60, Palette::kText);
  helpCenter.headerTitle->SetWrap(false);

  // Refresh has its middle at 40 + 168 + 28 = 236 from the right edge and close at 96. With 112
  // wide buttons that leaves a gap of 28 between them.
  auto& refresh =
      AddIconButton(header, "FaqRefresh",
                    Place::Right({-40 - kRoundButton * 1.5f - 28, 0}, Vec2(kRoundButton)).Centered(), "icon_restore");
  ui.refreshButton = refresh;
  auto& close = AddIconButton(header, "FaqClose",
                              Place::Right({-40 - kRoundButton / 2, 0}, Vec2(kRoundButton)).Centered(), "icon_close");
  ui.closeButton = close;
}

// `renderer` is an output: it is pointed at the component created on the article screen, for
// `AddTemplates` to use later.
void AddScreens(Node& body, Support::FaqHelpCenter& helpCenter, Support::FaqHelpCenterArticleRenderer*& renderer) {
  Node& home = AddRect(body, "FaqHome");
  helpCenter.myHelpCenterPanel = home;
  Node& homeScroll = AddScroller(home, "FaqHomeScroll", Place::Stretch(), kListGap + kPressedLip);
  helpCenter.helpCenterScrollView = homeScroll;
  helpCenter.helpCenterView = homeScroll.Require<ScrollView>().Content().GetNode();

  Node& list = AddRect(body, "FaqArticleList");
  helpCenter.articleListPanel = list;
  // The title covers 10 to 130 units from the top, and the list below starts at 140, so scrolled
  // rows do not run under it.
  helpCenter.sectionTitle = AddThemedLabel(list, "SectionTitle", Place::TopBand(-70, 120, kListPadding).Centered(),
                                           UIFont::Black60, Palette::kText, Alignment::Left);
  Node& listScroll = AddScroller(list, "FaqArticleScroll", Place::Stretch({.top = 140}), kListGap + kPressedLip);
  helpCenter.articleListView = listScroll.Require<ScrollView>().Content().GetNode();

  Node& article = AddRect(body, "FaqArticle");
  helpCenter.articleRenderPanel = article;
  auto& articleRenderer = article.Add<Support::FaqHelpCenterArticleRenderer>();
  renderer = &articleRenderer;
  Node& articleScroll = AddScroller(article, "FaqArticleText", Place::Stretch(), 28);
  Node& content = articleScroll.Require<ScrollView>().Content().GetNode();
  // The title is placed in the same content that the renderer fills, so it scrolls away together
  // with the article's text.
  helpCenter.articleTitle = AddThemedLabel(content, "ArticleTitle", Place::Center({960, 100}), UIFont::Black74,
                                           Palette::kText, Alignment::Left);
  articleRenderer.articleRenderTargetGO = content;

  Node& error = AddRect(body, "FaqError");
  helpCenter.errorPanel = error;
  AddThemedImage(error, "Icon", Place::Center({0, 180}, Vec2(180)), "icon_mail", Palette::kAccent);
  Label& errorText =
      AddThemedLabel(error, "Message", Place::Center({0, -60}, {820, 260}), UIFont::ExtraBold54, Palette::kCaption);
  // The error panel and the help center both hold this one label, so a text set through either
  // replaces the other's.
  error.Add<Support::FaqHelpCenterErrorPanel>().errorText = errorText;
  helpCenter.errorText = errorText;

  // Home is left active and is thus the screen in place when the panel is first shown.
  for (Node* screen : {&list, &article, &error}) screen->SetActive(false);
}

void AddFooter(Node& sheet, Support::FaqHelpCenter& helpCenter) {
  Node& footer = AddRect(sheet, "FaqFooter", Place::BottomBand(kFooterHeight / 2, kFooterHeight).Centered());
  helpCenter.footerPanel = footer;
  AddPanel(footer, "Rule", Place::TopBand(0, 4, 40), 0, Palette::kWell);
  // A radius of half the height gives the button fully round ends.
  auto& contact = AddFaqButton(footer, "FaqContactUs", Place::Center({0, 6}, kWideButtonSize), kWideButtonSize.y / 2,
                               Palette::kPrimary, {UIColor::P300, UIColor::P300});
  helpCenter.contactUsButton = contact;
  Node& face = contact.face->GetNode();
  // The layout sets icon and label side by side, which is why the label is given an empty place.
  face.Add<HorizontalLayout>(LinearOptions{.spacing = 24});
  AddThemedImage(face, "Icon", Place::Center(Vec2(64)), "icon_mail", Palette::kWhite);
  Label& label = AddThemedLabel(face, "Label", {}, UIFont::Black60, Palette::kWhite);
  label.SetWrap(false);
  helpCenter.myHelpCenterFooterContactUsButtonText = label;
  // The footer starts hidden, but the body keeps its 196 units free at the bottom all the same, so
  // the screens do not change size when it appears.
  footer.SetActive(false);
}

}  // namespace

Node& AddFaqPanel(Node& parent) {
  Node& panel = AddRect(parent, "FaqPanel");
  panel.Add<CanvasGroup>();
  AddDim(panel);
  auto& controller = panel.Add<Support::FaqController>();
  auto& ui = panel.Add<Support::FaqUIController>();
  panel.Add<Support::FaqLocalizationHandler>().translationsFile = Resources::RequireText("faq/FaqTranslations");
  panel.Add<Zendesk::Helpers::ZendeskHtmlHandler>();
  panel.Add<Zendesk::Helpers::ZendeskLinkHandler>();
  panel.Add<Zendesk::ZendeskCore>();
  panel.Add<Zendesk::ZendeskHelpCenterProvider>();
  // The group was added first, so it is there to be found now.
  controller.canvasGroup = panel.Get<CanvasGroup>();

  Node& sheet = AddCard(panel, "FaqSheet", Place::Stretch(kSheetMargins), kSheetRadius);
  // Touches on the sheet stop here and do not fall through to the dim behind it.
  CatchTouches(sheet);
  Node& body = AddRect(sheet, "FaqHelpCenterView", Place::Stretch({.top = kHeaderHeight, .bottom = kFooterHeight}));
  auto& helpCenter = body.Add<Support::FaqHelpCenter>();
  ui.faqHelpCenterGO = body;

  AddHeader(sheet, ui, helpCenter);
  // Null until `AddScreens` sets it; `AddTemplates` dereferences it, so the order of these calls
  // matters.
  Support::FaqHelpCenterArticleRenderer* renderer = nullptr;
  AddScreens(body, helpCenter, renderer);
  AddFooter(sheet, helpCenter);
  AddTemplates(panel, helpCenter, *renderer);
  return panel;
}

}  // namespace Glimmet::Pexo
