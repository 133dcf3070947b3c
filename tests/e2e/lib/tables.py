"""The game's own tables, as the test tool mofurican-tables prints them."""
import subprocess


class Tables:
    def __init__(self, tool):
        out = subprocess.run([tool], check=True, capture_output=True, text=True).stdout
        self.lines, self.situation, self.ending, self.hp_max = {}, {}, {"low": {}, "high": {}}, []
        for record in out.splitlines():
            kind, *fields = record.split("\t")
            if kind == "line":
                speaker, situation, first, second = fields
                self.lines[int(speaker), int(situation)] = [first, second]
            elif kind == "situation":
                self.situation[fields[0]] = int(fields[1])
            elif kind == "ending":
                score, step, first, second = fields
                self.ending[score][int(step)] = [first, second]
            elif kind == "hpmax":
                self.hp_max.append(int(fields[1]))

    def said(self, speaker, situation):
        """The two lines employee `speaker` says in the situation named so."""
        return self.lines[speaker, self.situation[situation]]

    def closing(self, high_score):
        """The president's fifteen lines, step 0 to 14, as [first, second]."""
        script = self.ending["high" if high_score else "low"]
        return [script[step] for step in range(15)]
