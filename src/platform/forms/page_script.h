// All of the page's script. The page works without it.
#pragma once

#include <string_view>

namespace lumvaro {

/// Posts in the background, one post at a time, and brings the page up to date in place: loading a
/// new one would drop the keys, the caret and the click that the visitor is busy with.
inline constexpr std::string_view PostingScript = R"js(
const form = document.forms[0], sheet = form.querySelector('main');
const fieldOf = part => part.control ?? part; // a check box stands inside its label
const waiting = []; // the posts that have no answer yet, each with its button and its entries
const entries = []; // what the visitor has entered since the last of those

function post(button) {
  if (waiting.length && !entries.length && waiting.at(-1).button == button) return; // double click
  waiting.push({button, entries: entries.splice(0)});
  if (waiting.length == 1) send(form, button);
}

// A post that had to wait is made from the answer before it, as if the visitor had waited too.
async function send(source, button) {
  const body = new URLSearchParams(new FormData(source));
  if (button) body.append(button.name, button.value);
  form.ariaBusy = true;
  const html = await fetch(source.action, {method: 'POST', body})
    .then(answer => answer.ok && answer.text()).catch(() => false);
  form.ariaBusy = null;
  if (!html) return postPlainly(button);

  waiting.shift();
  show(pageWith(html, [...waiting.flatMap(later => later.entries), ...entries]));
  if (document.querySelector('[role=alert]')) waiting.length = 0; // it must be read first
  if (waiting.length) send(pageWith(html, waiting[0].entries).forms[0], waiting[0].button);
}

// Leaves it to the browser to try again, and to show what is wrong.
function postPlainly(button) {
  waiting.length = 0;
  form.onsubmit = null;
  form.requestSubmit(button);
}

// A list may have other items by now, so its entry is the start of an item's text.
function pageWith(html, entries) {
  const page = new DOMParser().parseFromString(html, 'text/html');
  for (const {field, value, checked, start} of entries) {
    const twin = page.getElementById(field.id);
    const fits = item => item.text.toLowerCase().startsWith(start.toLowerCase());
    if (twin?.options) twin.value = [...twin.options].find(fits)?.value ?? twin.value;
    else if (twin) Object.assign(twin, {value, checked});
  }
  return page;
}

function show(page) {
  document.querySelector('[role=alert]')?.remove();
  form.before(...page.querySelectorAll('[role=alert]'));
  form.action = page.forms[0].action;
  form.PageVersion.value = page.forms[0].PageVersion.value;
  for (const part of [...sheet.children]) if (!page.getElementById(fieldOf(part).id)) part.remove();
  [...page.querySelector('main').children].forEach((fresh, index) => {
    const part = sheet.children[index];
    if (!part || fieldOf(part).id != fieldOf(fresh).id) sheet.insertBefore(fresh, part ?? null);
    else if (fieldOf(part).form) updateField(part, fresh);
    else if (!part.isEqualNode(fresh)) part.replaceWith(fresh);
  });
  form.dispatchEvent(new Event('answered'));
}

function updateField(part, fresh) {
  const field = fieldOf(part), twin = fieldOf(fresh);
  const selected = field.selectionStart < field.selectionEnd;
  part.style = fresh.style.cssText;
  field.checked = twin.checked;
  if (field.innerHTML != twin.innerHTML) field.innerHTML = twin.innerHTML;
  if (field.value == twin.value) return;
  field.value = twin.value;
  if (selected) field.select();
}

// A choice with keys is finished by a pause, by Enter, or by leaving the list.
let typed = '', pause = 0;
const choiceIsOwed = () => entries.some(({field}) => field.matches('[data-posts]'));

function finishChoice() {
  clearTimeout(pause);
  pause = 0;
  typed = '';
  if (choiceIsOwed()) post();
}

form.oninput = form.onchange = ({type, target: field}) => {
  const {value, checked} = field;
  entries.push({field, value, checked, start: field.selectedOptions?.[0].text});
  if (type == 'change' && !pause) finishChoice();
};
form.onkeydown = event => {
  const {target: field, key} = event;
  if (!field.matches('select[data-posts]')) return;
  if (key == 'Enter' && choiceIsOwed()) {
    event.preventDefault(); // or the list would open
    field.blur(); // finishes the choice, and the browser's own search too
    return field.focus();
  }
  clearTimeout(pause);
  pause = setTimeout(finishChoice, 1000);
  if (key.length > 1 || event.ctrlKey || event.metaKey) return;
  typed = (typed + key).trimStart();
  if (typed) entries.push({field, start: typed});
};
const turnTo = next => { if (next?.type != 'submit') finishChoice(); }; // a button posts it anyway
form.onpointerdown = event => turnTo(event.target);
form.addEventListener('focusout', event => turnTo(event.relatedTarget));
form.onsubmit = event => { event.preventDefault(); post(event.submitter); };
)js";

/// Follows `PostingScript`. Each answer is a step in the history, a step back is undone, and a
/// reload fetches the session's page and posts nothing.
inline constexpr std::string_view NoWayBackScript = R"js(
function goForward() { history.go(1); }
history.replaceState(null, '');
form.addEventListener('answered', () => history.pushState(null, '', form.action));
onpopstate = goForward;
goForward();
)js";

} // namespace lumvaro
