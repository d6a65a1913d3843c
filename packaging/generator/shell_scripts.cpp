#include <string>
#include <vector>

#include "generator/completion_words.h"

namespace tavolux::completion {

namespace {

// `text` inside single quotes for either shell.
std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string QuotedWords(const std::vector<std::string>& words, std::string_view suffix = "") {
  std::string text;
  for (const std::string& word : words) text += " " + Quoted(word + std::string(suffix));
  return text;
}

std::string FunctionName(std::string_view command) {
  std::string name = "_";
  for (char c : command) name += c == '-' ? '_' : c;
  return name;
}

// The bash lines that complete one value, indented for a case branch.
std::string BashValue(const std::string& function, const Values& values) {
  switch (values.kind) {
    case ValueKind::kWords:
      return "      " + function + "_choose" + QuotedWords(values.words) + "\n";
    case ValueKind::kAssignments:
      return "      compopt -o nospace\n      " + function + "_choose" +
             QuotedWords(values.words, "=") + "\n";
    case ValueKind::kFiles:
      return "      _filedir" + (values.words.empty() ? std::string() : " " + values.words[0]) +
             "\n";
    case ValueKind::kNone:
      break;
  }
  return "      COMPREPLY=()\n";
}

// A description for zsh's _arguments: brackets and colons escaped.
std::string ZshDescription(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    if (c == '[' || c == ']' || c == ':' || c == '\\') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

// The action of one zsh value; word lists become helper functions, numbered.
std::string ZshAction(const std::string& function, const Values& values, std::string& helpers,
                      int& helperCount) {
  switch (values.kind) {
    case ValueKind::kWords:
    case ValueKind::kAssignments: {
      const std::string helper = function + "_values_" + std::to_string(++helperCount);
      helpers += helper + "() {\n  compadd" +
                 (values.kind == ValueKind::kAssignments ? std::string(" -S =") : std::string()) +
                 " --" + QuotedWords(values.words) + "\n}\n";
      return helper;
    }
    case ValueKind::kFiles:
      return values.words.empty() ? "_files" : "_files -g \"*." + values.words[0] + "\"";
    case ValueKind::kNone:
      break;
  }
  return " ";
}

}  // namespace

std::string BashScript(std::string_view command, const std::vector<CompletedOption>& options,
                       const Values& arguments) {
  const std::string function = FunctionName(command);
  std::string text = "# bash completion for " + std::string(command) +
                     ", written by the build from the program's own lists.\n\n";
  text += "# Offers the words that begin with what is typed, quoted for the line.\n";
  text += function + "_choose() {\n";
  text += "  local typed choice\n";
  text += "  typed=$(dequote \"$cur\")\n";
  text += "  COMPREPLY=()\n";
  text += "  for choice; do\n";
  text += "    [[ $choice == \"$typed\"* ]] && COMPREPLY+=(\"$(printf '%q' \"$choice\")\")\n";
  text += "  done\n";
  text += "}\n\n";
  text += function + "() {\n";
  text += "  local cur prev words cword\n";
  text += "  _init_completion -n =: || return\n";
  text += "  # The option whose values are being typed, and how many it still takes.\n";
  text += "  local option='' count=0 left=0 i\n";
  text += "  for ((i = 1; i < cword; i++)); do\n";
  text += "    if ((left > 0)); then\n";
  text += "      ((left--))\n";
  text += "      continue\n";
  text += "    fi\n";
  text += "    option=${words[i]}\n";
  text += "    case $option in\n";
  for (const CompletedOption& option : options)
    if (!option.values.empty())
      text += "      " + Quoted(option.name) + ") count=" + std::to_string(option.values.size()) +
              " ;;\n";
  text += "      *) count=0 ;;\n";
  text += "    esac\n";
  text += "    left=$count\n";
  text += "  done\n";
  text += "  if ((left > 0)); then\n";
  text += "    case \"$option $((count - left))\" in\n";
  for (const CompletedOption& option : options)
    for (std::size_t i = 0; i < option.values.size(); ++i)
      text += "    " + Quoted(option.name + " " + std::to_string(i)) + ")\n" +
              BashValue(function, option.values[i]) + "      ;;\n";
  text += "    esac\n";
  text += "    return\n";
  text += "  fi\n";
  if (arguments.kind != ValueKind::kNone) {
    text += "  if [[ $cur != -* ]]; then\n";
    text += BashValue(function, arguments).substr(2);
    text += "    return\n";
    text += "  fi\n";
  }
  std::string names;
  for (const CompletedOption& option : options) names += (names.empty() ? "" : " ") + option.name;
  text += "  COMPREPLY=($(compgen -W " + Quoted(names) + " -- \"$cur\"))\n";
  text += "}\n\n";
  text += "complete -F " + function + " " + std::string(command) + "\n";
  return text;
}

std::string ZshScript(std::string_view command, const std::vector<CompletedOption>& options,
                      const Values& arguments) {
  const std::string function = FunctionName(command);
  std::string helpers;
  int helperCount = 0;
  std::string zshArguments;
  for (const CompletedOption& option : options) {
    std::string zshArgument =
        (option.repeatable ? "*" : "") + option.name + "[" + ZshDescription(option.help) + "]";
    for (const Values& values : option.values)
      zshArgument += ":" + ZshDescription(values.message) + ":" +
              ZshAction(function, values, helpers, helperCount);
    zshArguments += " \\\n  " + Quoted(zshArgument);
  }
  if (arguments.kind != ValueKind::kNone)
    zshArguments += " \\\n  " + Quoted("1:" +
                                ZshDescription(arguments.message.empty() ? std::string("file")
                                                                         : arguments.message) +
                                ":" + ZshAction(function, arguments, helpers, helperCount));
  std::string text = "#compdef " + std::string(command) + "\n";
  text += "# zsh completion for " + std::string(command) +
          ", written by the build from the program's own lists.\n\n";
  text += helpers;
  text += "\n_arguments -S" + zshArguments + "\n";
  return text;
}

}  // namespace tavolux::completion
